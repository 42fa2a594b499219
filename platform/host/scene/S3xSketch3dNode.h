/*
 * Hands the sketch to the base node and also keeps it under its own type, so GetSketch needs no
 * cast.
 */
#pragma once

#include "host/document/RDxSketch.h"
#include "host/scene/SMxSceneNode.h"

/// Shows a 3D sketch.
class S3xSketch3dNode : public SMxSceneNode {
public:
    explicit S3xSketch3dNode(RSeRef<RDxSketch> sketch) : SMxSceneNode(sketch), sketch_(sketch) {}

    RSeRef<RDxSketch> GetSketch() const { return sketch_; }

private:
    RSeRef<RDxSketch> sketch_;
};
