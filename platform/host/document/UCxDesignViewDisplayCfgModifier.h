#pragma once

#include "host/document/FWxDesignViewModifier.h"
#include "host/geometry/OxGePoint3d.h"
#include "host/geometry/OxGeVector3d.h"

/// The camera that a design view looks through.
class UCxDesignViewDisplayCfgModifier : public FWxDesignViewModifier {
public:
    /// Lengths are in centimetres.
    struct Camera {
        OxGePoint3d target;
        OxGePoint3d eye;
        OxGeVector3d up = OxGeVector3d::kYAxis;
        double perspectiveAngle = 0;  ///< 0 for a parallel projection.
        double width = 0;
        double height = 0;
        double nearDistance = 0;
        double farDistance = 0;
    };

    explicit UCxDesignViewDisplayCfgModifier(const Camera& camera) : camera_(camera) {}

    void GetData(OxGePoint3d& target, OxGePoint3d& eye, double& perspectiveAngle, double& width, double& height,
                 double& nearDistance, double& farDistance, OxGeVector3d& up) const {
        target = camera_.target;
        eye = camera_.eye;
        perspectiveAngle = camera_.perspectiveAngle;
        width = camera_.width;
        height = camera_.height;
        nearDistance = camera_.nearDistance;
        farDistance = camera_.farDistance;
        up = camera_.up;
    }

private:
    Camera camera_;
};
