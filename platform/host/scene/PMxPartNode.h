#pragma once

#include "host/scene/SMxSceneNode.h"

/// Holds everything that is drawn of one part.
class PMxPartNode : public SMxSceneNode {
public:
    using SMxSceneNode::SMxSceneNode;
};
