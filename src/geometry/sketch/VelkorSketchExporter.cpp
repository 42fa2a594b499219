#include "geometry/sketch/VelkorSketchExporter.h"

#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string_view>
#include <utility>

#include <fmt/format.h>

#include "geometry/curve/VelkorCurve.h"
#include "geometry/curve/VelkorPoint.h"
#include "geometry/style/StyleCreation.h"
#include "host/scene/SMxDisplayListCurve2d.h"
#include "host/scene/SMxDisplayListLine.h"
#include "kvx/api/Exceptions.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/RSeRefCast.h"
#include "producer/core/Units.h"

namespace {

/// The identity where the sketch's placement has no inverse (an axis of length 0): its geometry then stays where the
/// host reports it, and the sketch's own transform still places it.
OxGeMatrix3d DocumentToSketch(const VelkorSketch& sketch) {
    OxGeMatrix3d placement;
    ToOxGeMatrix(*sketch.Transform(), placement);
    try {
        return placement.inverse();
    } catch (const std::domain_error&) {
        return OxGeMatrix3d::kIdentity;
    }
}

template <typename Curve, typename Factory>
CurveDataPtr UnlessDegenerate(const Curve& curve, Factory create, const OxGeMatrix3d& transform) {
    return curve.isDegenerate(OxGeContext::gTol) ? nullptr : create(curve, transform);
}

/// Null for an item that is no sketch curve, and for a degenerate one other than a line.
CurveDataPtr CurveDataOf(RSeRef<SMxDisplayListItem> item, const OxGeMatrix3d& transform) {
    if (const auto line = RSeRefCast<SMxDisplayListLine>(item)) {
        return CreateCurveDataFromLineSeg(line->GetStartPoint(), line->GetEndPoint(), transform);
    }
    if (const auto arc = RSeRefCast<SMxDisplayListArc2>(item)) {
        return UnlessDegenerate(arc->GetCurve(), CreateCurveDataFromCircArc2d, transform);
    }
    if (const auto arc = RSeRefCast<SMxDisplayListEllipArc2>(item)) {
        return UnlessDegenerate(arc->GetCurve(), CreateConicDataFromEllipArc2d, transform);
    }
    if (const auto spline = RSeRefCast<SMxDisplayListSpline2d>(item)) {
        return UnlessDegenerate(spline->GetCurve(), CreateCurveDataFromNurbCurve2d, transform);
    }
    return nullptr;
}

}  // namespace

/// The export of one sketch. The exporter points at it for as long as it lives, and no longer. Should the host break
/// the export off, the exporter keeps what it made for the next export of the sketch.
class VelkorSketchExporter::CurrentSketch {
public:
    CurrentSketch(VelkorSketchExporter& exporter, const VelkorSketch& sketch)
        : exporter_(exporter), sketch_(sketch), documentToSketch_(DocumentToSketch(sketch)) {
        if (const auto earlier = exporter_.brokenOff_.find(sketch_.Id()); earlier != exporter_.brokenOff_.end()) {
            earlier_ = std::move(earlier->second);
            exporter_.brokenOff_.erase(earlier);
        }
        exporter_.current_ = this;
    }
    ~CurrentSketch() {
        exporter_.current_ = nullptr;
        if (!finished_) exporter_.brokenOff_.insert_or_assign(sketch_.Id(), std::move(geometry_));
    }
    CurrentSketch(const CurrentSketch&) = delete;
    CurrentSketch& operator=(const CurrentSketch&) = delete;

    KVX::UTF8String NextCurveId() { return NextId("Curve", geometry_.curveIds.Size(), earlier_.curveIds); }
    KVX::UTF8String NextPointId() { return NextId("Point", geometry_.pointIds.Size(), earlier_.pointIds); }

    /// The id path of the curve that was added last.
    KVX::IdSet PathToLastCurve() const {
        KVX::IdSet path = sketch_.PathIds();
        path.AddWithUniquenessCheck(geometry_.curveIds.At(geometry_.curveIds.Size() - 1));
        return path;
    }

    OxGeMatrix3d Localize(const OxGeMatrix3d& transform) const { return documentToSketch_ * transform; }
    SketchGeometry& Geometry() { return geometry_; }

    SketchGeometry Finish() {
        finished_ = true;
        return std::move(geometry_);
    }

private:
    /// `made` of the kind are there already.
    KVX::UTF8String NextId(std::string_view kind, std::size_t made, const KVX::IdSet& earlier) {
        const std::uint32_t number = counter_++;
        // Up to where the host broke an earlier export off, it met the same curves and points, which keep their ids.
        if (made < earlier.Size()) return earlier.At(made);
        // A design view can be named like a curve or a point of a sketch, and keeps its id.
        return ClaimUniqueId(fmt::format("{}\\{}{}", sketch_.Id().Str(), kind, number));
    }

    VelkorSketchExporter& exporter_;
    const VelkorSketch& sketch_;
    OxGeMatrix3d documentToSketch_;
    SketchGeometry earlier_;
    SketchGeometry geometry_;
    std::uint32_t counter_ = 0;
    bool finished_ = false;
};

VelkorSketchExporter::VelkorSketchExporter(const FWxSceneDoc* document, KVX::IdSet pathIds,
                                           std::shared_ptr<KVX::IdSet> styleSink,
                                           std::shared_ptr<SketchCurvePaths> curvePaths, TUxViewTypeEnum viewType)
    : TUxSketchExporter(document, viewType, /*isRootDocument=*/true),
      angleUnit_(DocumentAngleUnit(document)),
      lengthUnit_(DocumentLengthUnit(document)),
      styleSink_(std::move(styleSink)),
      curvePaths_(std::move(curvePaths)),
      pathIds_(std::move(pathIds)) {
    if (const KVX::FilterOptions* filter = CurrentRun().GetFilterOptions()) SetExportEnabled(filter->sketches);
}

std::unique_ptr<VelkorSketch> VelkorSketchExporter::CreateSketch(std::size_t index, const KVX::UTF8String& parentId) {
    return std::make_unique<VelkorSketch>(parentId, records_.at(index), shared_from_this(), pathIds_);
}

void VelkorSketchExporter::CreateSketches(std::vector<std::unique_ptr<KVX::IObject>>& out,
                                          const KVX::UTF8String& parentId) {
    for (std::size_t index = 0; index < SketchCount(); ++index) out.push_back(CreateSketch(index, parentId));
}

SketchGeometry VelkorSketchExporter::ExportSketch(const VelkorSketch& sketch) {
    CurrentSketch current(*this, sketch);
    try {
        GetSketchGeometries(sketch.Record().node, sketch.Record().scenePath);
    } catch (const KVX::GeneralException&) {
        throw;
    } catch (const std::exception& fault) {
        // A consumer is ready for the framework's exceptions only. The sketch does not pass as complete without what
        // the host could not build, so it fails as a whole.
        throw KVX::GeneralException(
            fmt::format("The host cannot build the geometry of {}: {}", sketch.Id().Str(), fault.what()));
    }
    return current.Finish();
}

void VelkorSketchExporter::CreateStyles() {
    if (stylesCreated_) return;
    for (const SketchRecord& record : records_) {
        // A sketch whose geometry the host cannot build fails where it is asked for, and not in its owner's key:
        // the styles of what the walk met before the fault stay, as they do when the sketch itself is asked.
        try {
            GetSketchGeometries(record.node, record.scenePath);
        } catch (const KVX::GeneralException&) {
            throw;
        } catch (const std::exception&) {  // NOLINT(bugprone-empty-catch): the sketch alone is lost
        }
    }
    stylesCreated_ = true;
}

bool VelkorSketchExporter::AddSketchNode(RSeRef<SMxSceneNode> node, const SMxScenePath& path, bool visible) {
    records_.push_back({.node = node, .scenePath = path, .visible = visible});
    return true;
}

auto VelkorSketchExporter::ExportDisplayListItem(RSeRef<RDxGeometry2> geometry, RSeRef<SCxSketchNode> node,
                                                 const OxGeMatrix3d& transform, const GRxColor& color) -> Status {
    const RSeRef<SMxDisplayListItem> item = node->LookUp(geometry);
    if (!item) return Status::kSkipped;
    return AddCurveWithReference(CurveDataOf(item, SketchLocalTransform(transform)),
                                 color != GRxColor::notAColor ? color : GetItemColor(item), geometry);
}

auto VelkorSketchExporter::ExportLine(const OxGePoint3d& start, const OxGePoint3d& end, const OxGeMatrix3d& transform,
                                      const GRxColor& color) -> Status {
    return AddCurve(CreateCurveDataFromLineSeg(start, end, SketchLocalTransform(transform)), color);
}

auto VelkorSketchExporter::ExportCircArc2d(const OxGeCircArc2d& arc, const OxGeMatrix3d& transform,
                                           const GRxColor& color) -> Status {
    return AddCurve(CreateCurveDataFromCircArc2d(arc, SketchLocalTransform(transform)), color);
}

auto VelkorSketchExporter::ExportCircArc3d(const OxGeCircArc3d& arc, const OxGeMatrix3d& transform,
                                           const GRxColor& color) -> Status {
    return AddCurve(CreateCurveDataFromCircArc3d(arc, SketchLocalTransform(transform)), color);
}

auto VelkorSketchExporter::ExportEllipArc2d(const OxGeEllipArc2d& arc, const OxGeMatrix3d& transform,
                                            const GRxColor& color) -> Status {
    return AddCurve(CreateConicDataFromEllipArc2d(arc, SketchLocalTransform(transform)), color);
}

auto VelkorSketchExporter::ExportEllipArc3d(const OxGeEllipArc3d& arc, const OxGeMatrix3d& transform,
                                            const GRxColor& color) -> Status {
    return AddCurve(CreateCurveDataFromEllipArc3d(arc, SketchLocalTransform(transform)), color);
}

auto VelkorSketchExporter::ExportNurbCurve2d(const OxGeNurbCurve2d& curve, const OxGeMatrix3d& transform,
                                             const GRxColor& color) -> Status {
    return AddCurve(CreateCurveDataFromNurbCurve2d(curve, SketchLocalTransform(transform)), color);
}

auto VelkorSketchExporter::ExportNurbCurve3d(const OxGeNurbCurve3d& curve, const OxGeMatrix3d& transform,
                                             const GRxColor& color) -> Status {
    return AddCurve(CreateCurveDataFromNurbCurve3d(curve, SketchLocalTransform(transform)), color);
}

auto VelkorSketchExporter::ExportPoint(const OxGePoint3d& point, const OxGeMatrix3d& transform, const GRxColor& color)
    -> Status {
    const KVX::UTF8String styleId = UseColor(color);
    if (current_ == nullptr) return Status::kSkipped;

    const OxGePoint3d local = SketchLocalTransform(transform) * point;
    Deliver(std::make_unique<VelkorPoint>(current_->NextPointId(), local.x, local.y, local.z), styleId,
            current_->Geometry().pointIds);
    return Status::kExported;
}

auto VelkorSketchExporter::AddCurve(CurveDataPtr data, const GRxColor& color) -> Status {
    if (!data) return Status::kSkipped;
    // Only for curves does the host's second value mean "no colour" as well; a point gets a style for it.
    const KVX::UTF8String styleId = UseColor(color == GRxColor::notAColor2 ? GRxColor::notAColor : color);
    if (current_ == nullptr) return Status::kSkipped;

    Deliver(std::make_unique<VelkorCurve>(current_->NextCurveId(), std::move(data)), styleId,
            current_->Geometry().curveIds);
    return Status::kExported;
}

auto VelkorSketchExporter::AddCurveWithReference(CurveDataPtr data, const GRxColor& color, RSeRefBase reference)
    -> Status {
    const Status status = AddCurve(std::move(data), color);
    if (status == Status::kExported && curvePaths_) curvePaths_->Add(reference, current_->PathToLastCurve());
    return status;
}

KVX::UTF8String VelkorSketchExporter::UseColor(const GRxColor& color) {
    if (color == GRxColor::notAColor) return {};
    KVX::UTF8String styleId;
    CreateColorStyle(color, styleId);
    styleSink_->AddWithUniquenessCheck(styleId);
    return styleId;
}

template <typename Object>
void VelkorSketchExporter::Deliver(std::unique_ptr<Object> object, const KVX::UTF8String& styleId, KVX::IdSet& ids) {
    object->SetLengthUnit(kModelLengthUnit);
    object->SetDisplayLengthUnit(lengthUnit_);
    if (!styleId.IsEmpty()) object->AddStyle(styleId);
    // The counter has made the id unique, so a long list need not be indexed.
    ids.AddWithoutUniquenessCheck(Register(std::move(object)).Id());
}

OxGeMatrix3d VelkorSketchExporter::SketchLocalTransform(const OxGeMatrix3d& transform) const {
    return current_ != nullptr ? current_->Localize(transform) : transform;
}
