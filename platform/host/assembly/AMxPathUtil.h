#pragma once

#include "host/assembly/RDxOccurrencePath.h"
#include "host/scene/SMxScenePath.h"

namespace AMxSceneUtil {

/// The node that draws the occurrence in its assembly. Its id is the occurrence's.
inline RSeRef<SMxSceneNode> GetGraphics(RSeRef<RDxComponentInstance> occurrence) { return occurrence->GetGraphics(); }

}  // namespace AMxSceneUtil

namespace AMxPathUtil {

/// Extends `scenePath` by the nodes that draw the occurrences, with `withComponent` also by that of the last component.
void PathToPath(RDxOccurrencePath::Span path, SMxScenePath& scenePath, bool withComponent);

/// The occurrences whose nodes the scene path passes.
RDxOccurrencePath OccurrencesOf(const SMxScenePath& scenePath);

}  // namespace AMxPathUtil
