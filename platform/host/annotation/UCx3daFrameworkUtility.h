#pragma once

#include "host/scene/SMxSceneNode.h"

class FWxSceneDoc;

/// Holds the annotation nodes of a part. A part gets one with its first annotation.
class UCx3daViewNode : public SMxSceneNode {};

namespace UCx3daFrameworkUtility {

/// Empty without a document, and for one that has never been annotated.
RSeRef<UCx3daViewNode> Get3daViewNode(const FWxSceneDoc* document);

}  // namespace UCx3daFrameworkUtility
