/*
 * Joins the shared wireframe state to the curve data it owns, with its own styles as the net ones
 * and a direction that is always forward.
 */
#pragma once

#include <memory>
#include <utility>

#include "geometry/curve/WireframeObject.h"
#include "kvx/api/ICurve.h"

/// One curve of a sketch or of an annotation's graphics.
class VelkorCurve final : public WireframeObject<KVX::ICurve, kModelTolerances> {
public:
    VelkorCurve(KVX::UTF8String id, std::unique_ptr<KVX::ICurveData> data)
        : WireframeObject(std::move(id)), data_(std::move(data)) {}

    KVX::IdSet NetStyles() const override { return Styles(); }
    bool IsForward() const override { return true; }
    // The curve keeps ownership, so the pointer must not be used after this object is gone. It is
    // null if the constructor was given null.
    const KVX::ICurveData* CurveData() const override { return data_.get(); }

private:
    std::unique_ptr<KVX::ICurveData> data_;
};
