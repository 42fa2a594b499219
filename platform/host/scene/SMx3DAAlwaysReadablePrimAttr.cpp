/*
 * Gives a list up to two half turns about its pivot, so that its front faces the eye and its text
 * runs to the viewer's right.
 */
#include "host/scene/SMx3DAAlwaysReadablePrimAttr.h"

#include <numbers>

OxGeMatrix3d SMx3DAAlwaysReadablePrimAttr::GetDrawTransform(const GRxDrawTarget& target, OxGeMatrix3d transform) const {
    const auto turnAboutUnless = [&](const OxGeVector3d& axis, const OxGeVector3d& local, const OxGeVector3d& wanted) {
        if ((transform * local).dotProduct(wanted) >= 0) return;
        transform.postMultBy(OxGeMatrix3d::rotation(std::numbers::pi, axis, pivot_));
    };
    const OxGeVector3d towardsEye = target.camera.eye - target.camera.target;
    turnAboutUnless(OxGeVector3d::kYAxis, OxGeVector3d::kZAxis, towardsEye);
    // Must come second: the turn about y also reverses x, and this test has to see the result.
    // With up along y and the eye along z, the wanted direction is x.
    turnAboutUnless(OxGeVector3d::kZAxis, OxGeVector3d::kXAxis, target.camera.up.crossProduct(towardsEye));
    return transform;
}
