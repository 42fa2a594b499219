/*
 * Walks the children of the document's annotation view and turns each annotation node into one
 * markup. The node's display list is flattened into items with their placements, and items of the
 * known kinds become polylines or texts, with their points moved by the placement. A markup is
 * filled completely before it moves into the container. A failure in the text step is passed up as
 * false through the list step and ends the whole export at once.
 */
#include "pmi/markup/AnnotationMarkups.h"

#include <utility>
#include <vector>

#include "export_kit/TUxVisibility.h"
#include "host/annotation/IFxStandardUtil.h"
#include "host/annotation/UCx3DAnnotationNode.h"
#include "host/annotation/UCx3daFrameworkUtility.h"
#include "host/scene/SMxDisplayListLine.h"
#include "host/scene/SMxDisplayListShapes.h"
#include "host/scene/SMxDisplayListText.h"
#include "host/store/UTxNarrowString.h"
#include "pmi/graphics/DrawnItems.h"
#include "producer/core/AddressKey.h"
#include "producer/core/RSeRefCast.h"

namespace {

using Markup = PMIExtensionData::PMIMarkupExtensionData;

/// How far the chords of a sampled arc may stray from it, in centimetres.
constexpr double kArcDeviation = 0.001;

Markup::ePMIType ClassifyAnnotationNode(RSeRef<UCx3DAnnotationNode> node) {
    using enum Markup::ePMIType;
    if (RSeRefCast<UCx3daAngDimNode>(node)) return kAngularDimension;
    if (RSeRefCast<UCx3daRadDimNode>(node)) return kRadialDimension;
    if (RSeRefCast<UCx3daDiaDimNode>(node)) return kDiameterDimension;
    if (RSeRefCast<UCx3daHoleNoteNode>(node)) return kHoleNote;
    if (RSeRefCast<UCx3daThreadNoteNode>(node)) return kThreadNote;
    if (RSeRefCast<UCx3daLeaderTextNode>(node)) return kLeaderText;
    // The framework has no kind for "anything else".
    return kLinearDimension;
}

template <typename PointOrVector>
PMIExtensionData::PMIMarkupItemPoint ToMarkupPoint(const PointOrVector& value) {
    return {value.x, value.y, value.z};
}

void AddPolyLine(Markup& markup, const std::vector<OxGePoint3d>& points, bool filled) {
    PMIExtensionData::PMIMarkupPolyLine polyLine(filled);
    for (const OxGePoint3d& point : points) polyLine.AddPoint(ToMarkupPoint(point));
    markup.Add(std::move(polyLine));
}

void AddLineMarkup(Markup& markup, const SMxDisplayListLine& line, const OxGeMatrix3d& transform) {
    AddPolyLine(markup, {transform * line.GetStartPoint(), transform * line.GetEndPoint()}, /*filled=*/false);
}

void AddArcMarkup(Markup& markup, const SMxDisplayListArc& item, const OxGeMatrix3d& transform) {
    // Works on a copy, since transformBy changes the arc in place. Transforming before sampling
    // applies the chord deviation to the placed size: an arc enlarged tenfold is still sampled to
    // 0.001.
    OxGeCircArc3d arc = item.GetArc();
    arc.transformBy(transform);
    std::vector<OxGePoint3d> points;
    std::vector<double> parameters;
    arc.getSamplePoints(arc.paramOf(arc.startPoint(), OxGeContext::gTol),
                        arc.paramOf(arc.endPoint(), OxGeContext::gTol), kArcDeviation, points, parameters);
    AddPolyLine(markup, points, /*filled=*/false);
}

void AddMeshMarkup(Markup& markup, const SMxDisplayListMesh& mesh, const OxGeMatrix3d& transform) {
    // The corners are moved into place and marked as filled. The first is not repeated at the end,
    // so three corners give three points; a mesh without points adds nothing.
    std::vector<OxGePoint3d> points = CornersOf(mesh);
    for (OxGePoint3d& point : points) point = transform * point;
    if (!points.empty()) AddPolyLine(markup, points, /*filled=*/true);
}

/// False for a text without a style.
bool AddTextMarkup(FWxSceneDoc* document, Markup& markup, const SMxDisplayListText& text,
                   const OxGeMatrix3d& transform) {
    const GRxTextStyle* style = FindTextStyle(document, text.GetTextStyleNumber());
    if (style == nullptr) return false;

    const OxGeBoundBox3d box = SMxDisplayListText::ComputeTextBoundingBox(*style, text.GetText());
    // A box whose minimum lies beyond its maximum is empty, and subtracting would give a negative
    // size, so it counts as zero. A box from (0, 1) to (4, 3) gives width 4 and height 2.
    const OxGeVector3d size = box.min.x > box.max.x ? OxGeVector3d::kZero : box.max - box.min;
    // The normal is brought back to unit length after the transform, which may scale the z axis.
    markup.Add(PMIExtensionData::PMIMarkupText{.text = UTx::ConvToNarrowString(text.GetText()),
                                               .font = UTx::ConvToNarrowString(style->fontName),
                                               .width = size.x,
                                               .height = size.y,
                                               .position = ToMarkupPoint(transform * text.GetPosition()),
                                               .normal = ToMarkupPoint((transform * OxGeVector3d::kZAxis).normal()),
                                               .direction = ToMarkupPoint(transform * text.GetDirection())});
    return true;
}

// Stops at the first text without a style, with the items before it already in the markup. Items
// of a kind not tested here are passed over and do not count as a failure.
bool AddDisplayListMarkups(FWxSceneDoc* document, Markup& markup, RSeRef<SMxDisplayList> list) {
    for (const auto& [item, placement] : DrawnItemsOf(list)) {
        const OxGeMatrix3d& transform = *placement;
        if (const auto text = RSeRefCast<SMxDisplayListText>(item)) {
            if (!AddTextMarkup(document, markup, *text, transform)) return false;
        } else if (const auto line = RSeRefCast<SMxDisplayListLine>(item)) {
            AddLineMarkup(markup, *line, transform);
        } else if (const auto arc = RSeRefCast<SMxDisplayListArc>(item)) {
            AddArcMarkup(markup, *arc, transform);
        } else if (const auto mesh = RSeRefCast<SMxDisplayListMesh>(item)) {
            AddMeshMarkup(markup, *mesh, transform);
        }
    }
    return true;
}

}  // namespace

bool ExportAnnotationMarkups(FWxSceneDoc* document, PMIExtensionData::PMIMarkupExtensionDataContainer& container) {
    const auto view = UCx3daFrameworkUtility::Get3daViewNode(document);
    if (!view) return false;

    for (const auto& child : view->GetChildren()) {
        const auto node = RSeRefCast<UCx3DAnnotationNode>(child);
        if (!node) continue;
        // As the callouts draw it, whatever runs came before; a composite here has no callout, and is drawn as it was.
        if (!RSeRefCast<UCx3daCompositeNode>(node)) BringUpToDate(node);
        // Visibility is carried as a flag instead of filtering the nodes, since hidden ones are
        // exported as well.
        Markup markup(AddressKey(node->Get3DAnnotation().GetTarget()), ClassifyAnnotationNode(node),
                      TUxVlkUtils::SceneNodeIsVisible(node));
        // The early return leaves out this half-filled markup, but those of earlier nodes stay in
        // the container, so a caller that gets false may hold a partial result.
        if (!AddDisplayListMarkups(document, markup, node->GetDisplayList())) return false;
        container.Add(std::move(markup));
    }
    return true;
}
