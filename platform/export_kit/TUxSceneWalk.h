#pragma once

#include "host/scene/SMxScenePath.h"
#include "host/store/RSeAllocator.h"

class FWxSceneDoc;

namespace TUxVlkUtils {

/// The nodes of a document's scene, each before its children, without those that the model variant leaves out. None for
/// a null document.
RSeVector<RSeRef<SMxSceneNode>> GetSceneNodes(const FWxSceneDoc* document);

/// From the root of the node's scene down to the node.
SMxScenePath GetScenePath(RSeRef<SMxSceneNode> node);

}  // namespace TUxVlkUtils
