#include "export_kit/TUxSketchExporter.h"

#include <memory>
#include <variant>

#include "export_kit/TUxSceneWalk.h"
#include "export_kit/TUxVisibility.h"
#include "host/document/RDxGeometry3.h"
#include "host/scene/SMxColorPrimAttr.h"
#include "host/store/RSeMetaType.h"

void TUxSketchExporter::Export() {
    if (!exportEnabled_) return;
    for (const RSeRef<SMxSceneNode>& node : TUxVlkUtils::GetSceneNodes(document_)) {
        if (!RSeNarrow<RDxSketch>(node->GetModelNode())) continue;
        const bool visible = TUxVlkUtils::IsEntityVisible(document_, {}, node, viewType_, isRootDocument_);
        if (!AddSketchNode(node, TUxVlkUtils::GetScenePath(node), visible)) return;
    }
}

void TUxSketchExporter::GetSketchGeometries(RSeRef<SMxSceneNode> node, const SMxScenePath& path) {
    const auto sketch = node ? RSeNarrow<RDxSketch>(node->GetModelNode()) : RSeRef<RDxSketch>{};
    if (!sketch) return;
    const auto planarNode = RSeNarrow<SCxSketchNode>(node);
    const OxGeMatrix3d transform = path.NetXform();
    for (const RDxSketch::Entity& entity : sketch->GetEntities()) {
        if (planarNode) {
            ReportPlanarEntity(entity, planarNode, transform);
        } else {
            Report3dEntity(entity, transform);
        }
    }
    for (const RDxSketch::Outline& outline : sketch->GetOutlines()) ReportOutline(outline, transform);
}

GRxColor TUxSketchExporter::GetItemColor(RSeRef<SMxDisplayListItem> item) {
    for (; item; item = item->GetParent()) {
        const auto attribute = item->FindAttribute(SMxPrimitiveAttrType::EPrimitiveAttrType::kColor);
        if (const auto color = std::dynamic_pointer_cast<SMxColorPrimAttr>(attribute)) return color->GetColor();
    }
    return GRxColor::notAColor;
}

void TUxSketchExporter::ReportPlanarEntity(const RDxSketch::Entity& entity, RSeRef<SCxSketchNode> node,
                                           const OxGeMatrix3d& transform) {
    if (const auto point = RSeNarrow<RDxPoint2>(entity.geometry)) {
        ExportPoint({point->GetPoint().x, point->GetPoint().y, 0}, transform, entity.color);
    } else if (const auto curve = RSeNarrow<RDxGeometry2>(entity.geometry)) {
        // An item has a transform of its own where it is one of a pattern or of a mirrored pair.
        const RSeRef<SMxDisplayListItem> item = node->LookUp(curve);
        const bool moved = item && item->HasTransform();
        ExportDisplayListItem(curve, node, moved ? transform * item->GetTransform() : transform, entity.color);
    }
}

void TUxSketchExporter::Report3dEntity(const RDxSketch::Entity& entity, const OxGeMatrix3d& transform) {
    if (const auto point = RSeNarrow<RDxPoint3>(entity.geometry)) {
        ExportPoint(point->GetPoint(), transform, entity.color);
    } else if (const auto line = RSeNarrow<RDxLine3>(entity.geometry)) {
        ExportLine(line->GetCurve().startPoint(), line->GetCurve().endPoint(), transform, entity.color);
    } else if (const auto circle = RSeNarrow<RDxCircle3>(entity.geometry)) {
        ExportCircArc3d(circle->GetCurve(), transform, entity.color);
    } else if (const auto ellipse = RSeNarrow<RDxEllipse3>(entity.geometry)) {
        ExportEllipArc3d(ellipse->GetCurve(), transform, entity.color);
    } else if (const auto spline = RSeNarrow<RDxSpline3>(entity.geometry)) {
        ExportNurbCurve3d(spline->GetCurve(), transform, entity.color);
    }
}

void TUxSketchExporter::ReportOutline(const RDxSketch::Outline& outline, const OxGeMatrix3d& transform) {
    if (const auto* line = std::get_if<OxGeLineSeg3d>(&outline.curve)) {
        ExportLine(line->startPoint(), line->endPoint(), transform, outline.color);
    } else if (const auto* circle = std::get_if<OxGeCircArc2d>(&outline.curve)) {
        ExportCircArc2d(*circle, transform, outline.color);
    } else if (const auto* ellipse = std::get_if<OxGeEllipArc2d>(&outline.curve)) {
        ExportEllipArc2d(*ellipse, transform, outline.color);
    } else {
        ExportNurbCurve2d(std::get<OxGeNurbCurve2d>(outline.curve), transform, outline.color);
    }
}
