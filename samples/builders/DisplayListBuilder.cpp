/*
 * Fills a display list with lines, text, arrowheads and nested lists. Leader and Dimension are
 * composed from the simpler calls, which end in the template Add that creates an item in the
 * list's database. Copies of a builder share one list, so chained calls add to the same one,
 * except after Nested, which answers a builder for the inner list.
 */
#include "builders/DisplayListBuilder.h"

#include <cmath>
#include <memory>

#include "host/annotation/IFxStandardUtil.h"
#include "host/scene/SMx3DAAlwaysReadablePrimAttr.h"
#include "host/scene/SMxColorPrimAttr.h"
#include "host/scene/SMxDisplayListLine.h"
#include "host/scene/SMxDisplayListShapes.h"
#include "host/scene/SMxDisplayListText.h"

namespace samples {
namespace {

constexpr double kArrowLength = 0.3;
constexpr double kArrowHalfWidth = 0.05;

// Estimates the width from the fixed advance that Text also sets in the style: 4 characters give 4
// * 0.25 = 1.0.
double WidthOf(const std::wstring& text) { return kTextAdvance * static_cast<double>(text.size()); }

GRxPoint3f Narrowed(const OxGePoint3d& p) {
    return {static_cast<float>(p.x), static_cast<float>(p.y), static_cast<float>(p.z)};
}

}  // namespace

DisplayListBuilder DisplayListBuilder::Line(const OxGePoint3d& start, const OxGePoint3d& end) const {
    return Add<SMxDisplayListLine>(start, end);
}

DisplayListBuilder DisplayListBuilder::Text(std::wstring text, const OxGePoint3d& position,
                                            const OxGeVector3d& direction) const {
    FWxSceneDoc* document = SVxDocUtil::DocumentOf(list_);
    // The first text in a document defines the style, before the item that uses its number is
    // made. A style already present under that number is left as it is.
    if (FindTextStyle(document, kTextStyleNumber) == nullptr) {
        document->Interfaces()
            .Load<IFxStandardUtil>(UTxGuidForIFxStandardUtil())
            .SetTextStyle(kTextStyleNumber, {.fontName = kTextFont, .height = kTextHeight, .advance = kTextAdvance});
    }
    return Add<SMxDisplayListText>(std::move(text), position, direction, kTextStyleNumber);
}

DisplayListBuilder DisplayListBuilder::Nested() const {
    const DisplayListBuilder nested(*SVxDocUtil::DocumentOf(list_));
    // The inner list is attached while still empty; what is added to it later shows up through the
    // shared reference.
    list_->Add(nested.list_);
    return nested;
}

DisplayListBuilder DisplayListBuilder::Transform(const OxGeMatrix3d& transform) const {
    list_->SetTransform(transform);
    return *this;
}

DisplayListBuilder DisplayListBuilder::Colour(const GRxColor& colour) const {
    list_->GetAttributes(true)->Push(std::make_shared<SMxColorPrimAttr>(colour));
    return *this;
}

DisplayListBuilder DisplayListBuilder::AlwaysReadable(const OxGePoint3d& pivot) const {
    list_->GetAttributes(true)->Push(std::make_shared<SMx3DAAlwaysReadablePrimAttr>(pivot));
    return *this;
}

DisplayListBuilder DisplayListBuilder::Leader(const OxGePoint3d& tip, const OxGePoint3d& knee,
                                              const std::wstring& text) const {
    Line(knee, tip).Arrowhead(tip, knee);
    // The centre lies half the text width plus half an advance from the knee. With the tip at x =
    // 0, the knee at x = 2 and "ABC", that is (0.75 + 0.25) / 2 = 0.5, so the text runs from 2.125
    // to 2.875. A knee straight above the tip gives a difference of 0, which puts the text on the
    // right.
    CentredText(text, knee + OxGeVector3d::kXAxis * std::copysign((WidthOf(text) + kTextAdvance) / 2, knee.x - tip.x));
    return *this;
}

DisplayListBuilder DisplayListBuilder::Dimension(const OxGePoint3d& from, const OxGePoint3d& to,
                                                 const OxGeVector3d& offset, const std::wstring& text) const {
    const OxGePoint3d start = from + offset;
    const OxGePoint3d end = to + offset;
    Line(from, start).Line(to, end).Line(start, end);
    // Each arrowhead has its tip at an extension line and its base towards the other end, so the
    // two point outwards.
    Arrowhead(start, end);
    Arrowhead(end, start);
    CentredText(text, start + (end - start) / 2);
    return *this;
}

void DisplayListBuilder::Arrowhead(const OxGePoint3d& tip, const OxGePoint3d& from) const {
    // The two points must differ for a direction to exist. With the tip at the origin and `from`
    // on the positive x axis, the base corners are (0.3, -0.05) and (0.3, 0.05).
    const OxGeVector3d back = (from - tip).normal();
    const OxGePoint3d base = tip + back * kArrowLength;
    const OxGeVector3d side = OxGeVector3d::kZAxis.crossProduct(back) * kArrowHalfWidth;
    Add<SMxDisplayListMesh>(RSeVector<GRxPoint3f>{Narrowed(tip), Narrowed(base - side), Narrowed(base + side)});
}

void DisplayListBuilder::CentredText(const std::wstring& text, const OxGePoint3d& centre) const {
    // Moves from the centre back by half the width and half the height, which suits the default
    // direction along x.
    Text(text, centre - OxGeVector3d(WidthOf(text), kTextHeight, 0) / 2);
}

}  // namespace samples
