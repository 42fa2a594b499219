/*
 * Adds three coordinates, fixed at construction, to the shared wireframe state; they are returned
 * as given, with no unit applied.
 */
#pragma once

#include <utility>

#include "geometry/curve/WireframeObject.h"
#include "kvx/api/IPoint.h"

/// One point of a sketch.
class VelkorPoint final : public WireframeObject<KVX::IPoint, kZeroTolerances> {
public:
    VelkorPoint(KVX::UTF8String id, double x, double y, double z)
        : WireframeObject(std::move(id)), x_(x), y_(y), z_(z) {}

    double X() const override { return x_; }
    double Y() const override { return y_; }
    double Z() const override { return z_; }

private:
    double x_;
    double y_;
    double z_;
};
