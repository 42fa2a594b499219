#pragma once

#include <memory>
#include <optional>

#include "geometry/GeometryObject.h"
#include "geometry/VelkorGeMatrix.h"
#include "geometry/sketch/SketchRecord.h"
#include "kvx/api/ISketch.h"

class VelkorSketchExporter;

/// The ids of a sketch's registered curves and points, in the order of their export.
struct SketchGeometry {
    KVX::IdSet curveIds;
    KVX::IdSet pointIds;
};

/// A planar or 3D sketch. Its curves and points are made when either are first asked for; should the host throw
/// meanwhile, the next request starts afresh. It shares its exporter, and so outlives its part or assembly.
class VelkorSketch final : public GeometryObject<KVX::ISketch, kZeroTolerances> {
public:
    /// A node that shows neither kind of sketch gives a planar one without id and label.
    VelkorSketch(const KVX::UTF8String& parentId, SketchRecord record, std::shared_ptr<VelkorSketchExporter> exporter,
                 KVX::IdSet pathIds);

    bool IsVisible() const override { return record_.visible; }
    SketchTypeEnum SketchType() const override;
    KVX::IdSet Curves() override { return Geometry().curveIds; }
    KVX::IdSet Points() override { return Geometry().pointIds; }
    KVX::IsValueSpecifiedEnum AngleUnit(KVX::UnitTypeEnum& unit) const override;

    const KVX::Matrix3d* Transform() const override { return &transform_; }
    KVX::IsValueSpecifiedEnum DisplayAngleUnit(KVX::UnitTypeEnum& unit) const override;
    KVX::IsValueSpecifiedEnum DisplayLengthUnit(KVX::UnitTypeEnum& unit) const override;

    const SketchRecord& Record() const { return record_; }

    /// The ids from the sketch's owner down to the sketch.
    const KVX::IdSet& PathIds() const { return pathIds_; }

private:
    const SketchGeometry& Geometry();

    SketchRecord record_;
    std::shared_ptr<VelkorSketchExporter> exporter_;
    VelkorGeMatrix transform_;
    KVX::IdSet pathIds_;
    std::optional<SketchGeometry> geometry_;
};
