#pragma once

#include "export_kit/TUxViewTypeEnum.h"
#include "host/assets/GRxColor.h"
#include "host/geometry/OxGeEllipArc3d.h"
#include "host/geometry/OxGeNurbCurve3d.h"
#include "host/scene/SCxSketchNode.h"
#include "host/scene/SMxScenePath.h"

class FWxSceneDoc;

/// Walks the sketches of a document, and the geometry of one sketch, and reports what it meets to a translator's
/// derived class. Each piece of geometry comes with the transform that places it in the document, and with its colour
/// or `GRxColor::notAColor`.
class TUxSketchExporter {
public:
    enum class Status { kExported = 0, kSkipped = 1 };

    TUxSketchExporter(const TUxSketchExporter&) = delete;
    TUxSketchExporter& operator=(const TUxSketchExporter&) = delete;
    virtual ~TUxSketchExporter() = default;

    /// Reports the document's own sketches to `AddSketchNode`, in scene order; none while exporting is switched off.
    void Export();

protected:
    /// The view type and `isRootDocument` decide which sketches count as visible. Exporting starts switched on.
    TUxSketchExporter(const FWxSceneDoc* document, TUxViewTypeEnum viewType, bool isRootDocument)
        : document_(document), viewType_(viewType), isRootDocument_(isRootDocument) {}

    void SetExportEnabled(bool enabled) { exportEnabled_ = enabled; }

    /// Reports the entities of the sketch that `node` shows, in the order of their making, and then its outlines.
    void GetSketchGeometries(RSeRef<SMxSceneNode> node, const SMxScenePath& path);

    /// The colour in which an item is drawn: its own, else that of the nearest list around it, else `notAColor`.
    static GRxColor GetItemColor(RSeRef<SMxDisplayListItem> item);

    /// Answers whether the walk is to go on.
    virtual bool AddSketchNode(RSeRef<SMxSceneNode> node, const SMxScenePath& path, bool visible) = 0;

    /// A curve entity of a planar sketch, whose shape `node` draws.
    virtual Status ExportDisplayListItem(RSeRef<RDxGeometry2> geometry, RSeRef<SCxSketchNode> node,
                                         const OxGeMatrix3d& transform, const GRxColor& color) = 0;

    virtual Status ExportLine(const OxGePoint3d& start, const OxGePoint3d& end, const OxGeMatrix3d& transform,
                              const GRxColor& color) = 0;
    virtual Status ExportCircArc2d(const OxGeCircArc2d& arc, const OxGeMatrix3d& transform, const GRxColor& color) = 0;
    virtual Status ExportCircArc3d(const OxGeCircArc3d& arc, const OxGeMatrix3d& transform, const GRxColor& color) = 0;
    virtual Status ExportEllipArc2d(const OxGeEllipArc2d& arc, const OxGeMatrix3d& transform,
                                    const GRxColor& color) = 0;
    virtual Status ExportEllipArc3d(const OxGeEllipArc3d& arc, const OxGeMatrix3d& transform,
                                    const GRxColor& color) = 0;
    virtual Status ExportNurbCurve2d(const OxGeNurbCurve2d& curve, const OxGeMatrix3d& transform,
                                     const GRxColor& color) = 0;
    virtual Status ExportNurbCurve3d(const OxGeNurbCurve3d& curve, const OxGeMatrix3d& transform,
                                     const GRxColor& color) = 0;
    virtual Status ExportPoint(const OxGePoint3d& point, const OxGeMatrix3d& transform, const GRxColor& color) = 0;

private:
    void ReportPlanarEntity(const RDxSketch::Entity& entity, RSeRef<SCxSketchNode> node, const OxGeMatrix3d& transform);
    void Report3dEntity(const RDxSketch::Entity& entity, const OxGeMatrix3d& transform);
    void ReportOutline(const RDxSketch::Outline& outline, const OxGeMatrix3d& transform);

    const FWxSceneDoc* document_;
    TUxViewTypeEnum viewType_;
    bool isRootDocument_;
    bool exportEnabled_ = true;
};
