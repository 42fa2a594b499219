#pragma once

#include <cstddef>
#include <memory>
#include <unordered_map>
#include <vector>

#include "export_kit/TUxSketchExporter.h"
#include "geometry/curve/CurveDataFactories.h"
#include "geometry/sketch/SketchCurvePaths.h"
#include "geometry/sketch/SketchRecord.h"
#include "geometry/sketch/VelkorSketch.h"
#include "kvx/api/IdSet.h"

/// Turns what the host's sketch walks report into framework objects: `Export` collects the sketches of a document, and
/// `ExportSketch` makes the curves and points of one. It must be held by a `std::shared_ptr`, which its sketches share.
class VelkorSketchExporter final : public TUxSketchExporter, public std::enable_shared_from_this<VelkorSketchExporter> {
public:
    /// `pathIds` lead to the owner of the sketches; `styleSink` is its set of the styles in use, and `curvePaths` its
    /// record of the curves made, or null where nothing looks them up. A run whose filter does not admit sketches
    /// collects none; a run without a filter collects all.
    VelkorSketchExporter(const FWxSceneDoc* document, KVX::IdSet pathIds, std::shared_ptr<KVX::IdSet> styleSink,
                         std::shared_ptr<SketchCurvePaths> curvePaths, TUxViewTypeEnum viewType);

    std::size_t SketchCount() const { return records_.size(); }

    /// A new, unregistered sketch. Throws `std::out_of_range` at or beyond the count.
    std::unique_ptr<VelkorSketch> CreateSketch(std::size_t index, const KVX::UTF8String& parentId);

    /// Appends all of them, in the order in which they were collected.
    void CreateSketches(std::vector<std::unique_ptr<KVX::IObject>>& out, const KVX::UTF8String& parentId);

    /// Registers the sketch's curves and points, in the sketch's own coordinates, or as the host reports them where the
    /// sketch's placement has no inverse. One counter numbers both. Throws `KVX::GeneralException` where the host
    /// cannot build the sketch's geometry; what was registered before the fault stays.
    SketchGeometry ExportSketch(const VelkorSketch& sketch);

    /// Puts the styles of all sketches into the style sink, and makes neither curves nor points. A sketch whose
    /// geometry the host cannot build gives the styles met before the fault, and nothing throws for it here.
    void CreateStyles();

    /// The units in which the document shows its values.
    KVX::UnitTypeEnum AngleUnit() const { return angleUnit_; }
    KVX::UnitTypeEnum LengthUnit() const { return lengthUnit_; }

private:
    class CurrentSketch;

    bool AddSketchNode(RSeRef<SMxSceneNode> node, const SMxScenePath& path, bool visible) override;
    Status ExportDisplayListItem(RSeRef<RDxGeometry2> geometry, RSeRef<SCxSketchNode> node,
                                 const OxGeMatrix3d& transform, const GRxColor& color) override;
    Status ExportLine(const OxGePoint3d& start, const OxGePoint3d& end, const OxGeMatrix3d& transform,
                      const GRxColor& color) override;
    Status ExportCircArc2d(const OxGeCircArc2d& arc, const OxGeMatrix3d& transform, const GRxColor& color) override;
    Status ExportCircArc3d(const OxGeCircArc3d& arc, const OxGeMatrix3d& transform, const GRxColor& color) override;
    Status ExportEllipArc2d(const OxGeEllipArc2d& arc, const OxGeMatrix3d& transform, const GRxColor& color) override;
    Status ExportEllipArc3d(const OxGeEllipArc3d& arc, const OxGeMatrix3d& transform, const GRxColor& color) override;
    Status ExportNurbCurve2d(const OxGeNurbCurve2d& curve, const OxGeMatrix3d& transform,
                             const GRxColor& color) override;
    Status ExportNurbCurve3d(const OxGeNurbCurve3d& curve, const OxGeMatrix3d& transform,
                             const GRxColor& color) override;
    Status ExportPoint(const OxGePoint3d& point, const OxGeMatrix3d& transform, const GRxColor& color) override;

    /// Null data is skipped and takes no number.
    Status AddCurve(CurveDataPtr data, const GRxColor& color);

    /// Also records the curve's id path for the host geometry in the owner's record, by which the owner's annotations
    /// find it.
    Status AddCurveWithReference(CurveDataPtr data, const GRxColor& color, RSeRefBase reference);

    /// Creates the colour's style, adds it to the sink and answers its id; an empty one for `notAColor`.
    KVX::UTF8String UseColor(const GRxColor& color);

    /// Gives a curve or a point its units and, unless `styleId` is empty, its style, and registers it.
    template <typename Object>
    void Deliver(std::unique_ptr<Object> object, const KVX::UTF8String& styleId, KVX::IdSet& ids);

    /// From the space that `transform` starts in to that of the current sketch.
    OxGeMatrix3d SketchLocalTransform(const OxGeMatrix3d& transform) const;

    std::vector<SketchRecord> records_;
    CurrentSketch* current_ = nullptr;  ///< A walk without one makes only styles.
    bool stylesCreated_ = false;
    KVX::UnitTypeEnum angleUnit_;
    KVX::UnitTypeEnum lengthUnit_;
    std::shared_ptr<KVX::IdSet> styleSink_;
    std::shared_ptr<SketchCurvePaths> curvePaths_;
    KVX::IdSet pathIds_;
    /// By sketch id, what an export that the host broke off had made; the next export gives the same curves and points
    /// the same ids.
    std::unordered_map<KVX::UTF8String, SketchGeometry> brokenOff_;
};
