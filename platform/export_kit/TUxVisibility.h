#pragma once

#include "export_kit/TUxViewTypeEnum.h"
#include "host/assembly/RDxPassiveOccPath.h"
#include "host/scene/SMxSceneNode.h"

class FWxSceneDoc;

namespace TUxVlkUtils {

/// Whether a model node, or the one that a scene node shows, is visible in the occurrence that `path` names below the
/// document. The active design view counts only for `kActiveView` of a document that is the root of what is exported.
bool IsEntityVisible(const FWxSceneDoc* document, const RDxPassiveOccPath& path, const RSeRefBase& entity,
                     TUxViewTypeEnum viewType, bool isRootDocument);

/// Whether the node's own document shows it now: neither it nor a node above it is hidden.
bool SceneNodeIsVisible(RSeRef<SMxSceneNode> node);

}  // namespace TUxVlkUtils
