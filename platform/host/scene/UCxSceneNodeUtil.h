#pragma once

#include "host/document/FWxSceneDoc.h"
#include "host/scene/SMxSceneNode.h"

namespace UCxSceneNodeUtil {

/// The scene node of the document's part or assembly; empty for any other document.
inline RSeRef<SMxSceneNode> GetCompNodeOf(const FWxSceneDoc* document) {
    return document != nullptr ? document->GetComponentNode() : RSeRef<SMxSceneNode>{};
}

}  // namespace UCxSceneNodeUtil
