/*
 * Works out the section planes once, at construction, from the slicing mode and the one or two
 * planes of the section.
 */
#include "structure/views/VelkorSectionCamera.h"

#include <utility>

#include "geometry/Conversions.h"

namespace {

enum class Facing { kAsGiven, kFlipped };

KVX::Plane ToSectionPlane(const OxGePlane& plane, Facing facing) {
    OxGePoint3d origin;
    OxGeVector3d axis1;
    OxGeVector3d axis2;
    plane.getCoordSystem(origin, axis1, axis2);
    // The normal comes from the plane's own axes: (1, 0, 0) and (0, 1, 0) give (0, 0, 1), or (0,
    // 0, -1) when flipped.
    const OxGeVector3d normal = axis1.crossProduct(axis2).normal();
    return {ToPosition(origin), ToUnitVector(facing == Facing::kFlipped ? -normal : normal)};
}

std::vector<KVX::Plane> SectionPlanes(const SMxSceneSlicingAttr& section) {
    using Mode = SMxSceneSlicingAttr::ESlicingMode;
    switch (section.mode) {
        case Mode::kHalf: return {ToSectionPlane(section.plane1, Facing::kAsGiven)};
        case Mode::kQuarter:
            return {ToSectionPlane(section.plane1, Facing::kAsGiven), ToSectionPlane(section.plane2, Facing::kAsGiven)};
        // These are the planes of the quarter mode; only the reversed normals tell the two modes
        // apart.
        case Mode::kThreeQuarters:
            return {ToSectionPlane(section.plane1, Facing::kFlipped), ToSectionPlane(section.plane2, Facing::kFlipped)};
        default: return {};
    }
}

}  // namespace

VelkorSectionCamera::VelkorSectionCamera(KVX::UTF8String id, KVX::UTF16String label, const DesignViewCamera& camera,
                                         const SMxSceneSlicingAttr& section)
    : CameraObject(std::move(id), std::move(label), camera), planes_(SectionPlanes(section)) {}
