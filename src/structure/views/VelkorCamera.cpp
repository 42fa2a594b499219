/*
 * Converts a design view's camera by deriving its direction from eye and target and its clipping
 * planes from distances measured from the eye.
 */
#include "structure/views/VelkorCamera.h"

#include "geometry/Conversions.h"

VelkorCameraData::VelkorCameraData(const DesignViewCamera& camera)
    : up(ToUnitVector(camera.up)), eye(ToPosition(camera.eye)), extent6(camera.height), extent5(camera.width) {
    const OxGeVector3d lineOfSight = camera.target - camera.eye;
    targetDistance = lineOfSight.length();
    const OxGeVector3d forward = targetDistance > 0 ? lineOfSight / targetDistance : -OxGeVector3d::kZAxis;
    direction = ToUnitVector(forward);
    // In host coordinates, an eye at (0, 0, 10) that looks at the origin with a near distance of 1
    // puts this plane through (0, 0, 9).
    nearPlane = {ToPosition(camera.eye + forward * camera.nearDistance), direction};
    // Consumers rely on the far distance being taken against the view direction.
    farPlane = {ToPosition(camera.eye - forward * camera.farDistance), direction};
}
