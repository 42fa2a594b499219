/*
 * Turns one record of drawn items into a callout element whose children are built once, in the
 * constructor. The element's id follows from the annotation's id and the record's index, so it can
 * be worked out without the element. Each item goes one of two ways: a text becomes a polygon
 * mesh, anything else is tried as a curve. Both are made through the shared context, which the
 * element keeps alive, and an item that yields neither is skipped.
 */
#include "pmi/graphics/VelkorAnnotationCalloutElement.h"

#include <cstdint>
#include <utility>

#include "geometry/curve/CurveDataFactories.h"
#include "host/annotation/CMxMeshUtility.h"
#include "host/scene/SMxDisplayListLine.h"
#include "host/scene/SMxDisplayListShapes.h"
#include "host/scene/SMxDisplayListText.h"
#include "kvx/api/StringUtil.h"
#include "pmi/context/VelkorPMIContext.h"
#include "producer/core/RSeRefCast.h"

namespace {

KVX::UTF8String ElementName(std::size_t index) {
    return KVX::StringUtil::FromInt(static_cast<std::int64_t>(index), "El%d");
}

/// Null for a mesh without points.
CurveDataPtr OutlineOf(const SMxDisplayListMesh& mesh, const OxGeMatrix3d& transform) {
    std::vector<OxGePoint3d> points = CornersOf(mesh);
    if (points.empty()) return nullptr;
    // The first corner is added again to close the curve: four corners give five points.
    points.push_back(points.front());
    return CreateCurveDataFromPoints(std::move(points), transform);
}

/// Null for an item that is drawn as no curve.
CurveDataPtr CurveDataOf(RSeRef<SMxDisplayListItem> item, const OxGeMatrix3d& transform) {
    if (const auto line = RSeRefCast<SMxDisplayListLine>(item)) {
        return CreateCurveDataFromLineSeg(line->GetStartPoint(), line->GetEndPoint(), transform);
    }
    if (const auto circular = RSeRefCast<SMxDisplayListConic<OxGeCircArc3d>>(item)) {
        return CreateCurveDataFromCircArc3d(circular->GetArc(), transform);
    }
    if (const auto elliptical = RSeRefCast<SMxDisplayListConic<OxGeEllipArc3d>>(item)) {
        return CreateCurveDataFromEllipArc3d(elliptical->GetArc(), transform);
    }
    if (const auto polyLine = RSeRefCast<SMxDisplayListPolyLine>(item)) {
        return CreateCurveDataFromPoints(polyLine->GetPoints(), transform);
    }
    if (const auto mesh = RSeRefCast<SMxDisplayListMesh>(item)) return OutlineOf(*mesh, transform);
    return nullptr;
}

/// Null when the host has no facets for the text.
const KVX::IPolygonMesh* CreateTextMesh(VelkorPMIContext& context, RSeRef<SMxDisplayListText> text,
                                        const OxGeMatrix3d& transform) {
    std::uint32_t vertexCount = 0;
    std::uint32_t triangleCount = 0;
    std::vector<double> coordinates;
    std::vector<std::uint32_t> indices;
    if (!CMxMeshUtility::GetTextItemFacetsInfo(text, transform, vertexCount, triangleCount, coordinates, indices)) {
        return nullptr;
    }
    return &context.CreatePolygonMesh(vertexCount, triangleCount, std::move(coordinates), std::move(indices));
}

}  // namespace

// For annotation "A" and index 2 the context is handed "A\El2". The annotation calls this too when
// it reports lines to the design views, so the key must stay the same for both.
KVX::UTF8String CalloutElementId(VelkorPMIContext& context, const KVX::UTF8String& annotationId, std::size_t index) {
    return context.ElementId(annotationId + "\\" + ElementName(index));
}

// The base is initialised first and reads the context before the member takes it over by move.
// From there on the body must use the member, as the parameter is empty.
VelkorAnnotationCalloutElement::VelkorAnnotationCalloutElement(std::shared_ptr<VelkorPMIContext> context,
                                                               const KVX::UTF8String& annotationId,
                                                               const CalloutElementRecord& record, std::size_t index)
    : NamedObject(CalloutElementId(*context, annotationId, index), KVX::UTF16String(ElementName(index))),
      context_(std::move(context)),
      lineStyleId_(record.lineStyleId) {
    BuildChildren(record);
}

void VelkorAnnotationCalloutElement::BuildChildren(const CalloutElementRecord& record) {
    // Set before the loop, so that the context has this element as the owner while it makes the
    // meshes and curves.
    context_->SetCurrentOwnerId(NamedObject::Id());
    for (const auto& [item, transform] : record.items) {
        if (const auto text = RSeRefCast<SMxDisplayListText>(item)) {
            // A text without facets adds no child; it does not go on to the curve branch.
            if (const auto* mesh = CreateTextMesh(*context_, text, *transform)) children_.emplace_back(*mesh);
        } else if (CurveDataPtr data = CurveDataOf(item, *transform)) {
            children_.emplace_back(context_->CreateCurve(std::move(data)));
        }
    }
}
