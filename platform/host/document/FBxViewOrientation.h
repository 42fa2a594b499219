#pragma once

#include "host/geometry/OxGeVector3d.h"

/// Which way is up in a document, and which way one looks to see its front.
class FBxViewOrientation {
public:
    FBxViewOrientation() = default;
    FBxViewOrientation(const OxGeVector3d& up, const OxGeVector3d& front) : up_(up), front_(front) {}

    const OxGeVector3d& GetViewCubeUpVector() const { return up_; }
    const OxGeVector3d& GetViewCubeFrontVector() const { return front_; }

private:
    OxGeVector3d up_ = OxGeVector3d::kYAxis;
    OxGeVector3d front_ = -OxGeVector3d::kZAxis;
};
