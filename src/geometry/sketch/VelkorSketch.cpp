#include "geometry/sketch/VelkorSketch.h"

#include <utility>

#include <fmt/format.h>

#include "geometry/sketch/VelkorSketchExporter.h"
#include "host/scene/S3xSketch3dNode.h"
#include "host/scene/SCxSketchNode.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/RSeRefCast.h"

namespace {

RSeRef<RDxSketch> SketchOf(RSeRef<SMxSceneNode> node) {
    if (const auto planar = RSeRefCast<SCxSketchNode>(node)) return planar->GetSketch();
    if (const auto spatial = RSeRefCast<S3xSketch3dNode>(node)) return spatial->GetSketch();
    return {};
}

KVX::UTF8String ClaimId(const KVX::UTF8String& parentId, RSeRef<RDxSketch> sketch) {
    // Only a design view can be named like this, and a part makes its views before it answers for any child.
    return ClaimUniqueId(sketch ? fmt::format("{}\\Sketch{}", parentId.Str(), sketch->GetId()) : KVX::UTF8String());
}

KVX::UTF16String LabelOf(RSeRef<RDxSketch> sketch) {
    return sketch ? KVX::UTF16String(sketch->GetName()) : KVX::UTF16String();
}

}  // namespace

VelkorSketch::VelkorSketch(const KVX::UTF8String& parentId, SketchRecord record,
                           std::shared_ptr<VelkorSketchExporter> exporter, KVX::IdSet pathIds)
    : GeometryObject(ClaimId(parentId, SketchOf(record.node)), LabelOf(SketchOf(record.node))),
      record_(std::move(record)),
      exporter_(std::move(exporter)),
      transform_(record_.node ? record_.scenePath.NetXform() : OxGeMatrix3d::kIdentity),
      pathIds_(std::move(pathIds)) {
    if (SketchOf(record_.node)) pathIds_.AddWithUniquenessCheck(Id());
}

KVX::ISketch::SketchTypeEnum VelkorSketch::SketchType() const {
    return RSeRefCast<S3xSketch3dNode>(record_.node) ? SketchTypeEnum::k3D : SketchTypeEnum::kPlanar;
}

KVX::IsValueSpecifiedEnum VelkorSketch::AngleUnit(KVX::UnitTypeEnum& unit) const {
    return KVX::Specify(unit, kModelAngleUnit);
}

KVX::IsValueSpecifiedEnum VelkorSketch::DisplayAngleUnit(KVX::UnitTypeEnum& unit) const {
    return KVX::Specify(unit, exporter_->AngleUnit());
}

KVX::IsValueSpecifiedEnum VelkorSketch::DisplayLengthUnit(KVX::UnitTypeEnum& unit) const {
    return KVX::Specify(unit, exporter_->LengthUnit());
}

const SketchGeometry& VelkorSketch::Geometry() {
    if (!geometry_) geometry_ = exporter_->ExportSketch(*this);
    return *geometry_;
}
