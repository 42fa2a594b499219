/*
 * Turns annotation text into triangles and breaks lines where text covers them. For the breaking,
 * CollectTextBoxes gathers the boxes of the texts with a transform into each text's frame,
 * CoveredStretch finds the part of a line inside a box as parameters between 0 and 1, and
 * ClippedList makes new lines of what is left. Affine transforms keep such parameters, so a
 * stretch found in a text's frame can be applied to the line in its own coordinates.
 */
#include "host/annotation/CMxMeshUtility.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <optional>
#include <string>
#include <utility>

#include "host/annotation/IFxStandardUtil.h"
#include "host/document/FWxSceneDoc.h"
#include "host/geometry/OxGeLineSeg3d.h"
#include "host/scene/SMxDisplayListLine.h"
#include "host/store/RSeMetaType.h"

namespace CMxMeshUtility {
namespace {

/// The share of its cell that a character fills, from the left.
constexpr double kInkedShare = 0.8;

/// The two triangles of a character's block, by its corners, which run counter-clockwise from the lower left.
constexpr std::array<std::array<std::uint32_t, 3>, 2> kBlockTriangles{{{0, 1, 2}, {0, 2, 3}}};

const GRxTextStyle* StyleOf(RSeRef<SMxDisplayListText> text) {
    return FindTextStyle(SVxDocUtil::DocumentOf(text), text->GetTextStyleNumber());
}

/// The room that a text takes.
struct TextBox {
    // Leads from the coordinates of the outermost list to those in which `box` is aligned with the
    // axes.
    OxGeMatrix3d toTextFrame;
    OxGeBoundBox3d box;
};

void CollectTextBoxes(const SMxDisplayList& list, const OxGeMatrix3d& transform, std::vector<TextBox>& boxes) {
    for (const auto& item : list) {
        // Placements multiply from the outer list inwards, so texts at any depth end up in the
        // coordinates in which the lines are compared.
        const OxGeMatrix3d placement = transform * item->GetTransform();
        if (const auto nested = RSeNarrow<SMxDisplayList>(item)) CollectTextBoxes(*nested, placement, boxes);

        const auto text = RSeNarrow<SMxDisplayListText>(item);
        const GRxTextStyle* style = text ? StyleOf(text) : nullptr;
        // A text without a style has no measurable box and breaks no line.
        if (style == nullptr) continue;
        const OxGeBoundBox3d box = SMxDisplayListText::ComputeTextBoundingBox(*style, text->GetText());
        if (!box.isEmpty()) boxes.push_back({(placement * text->GetTextFrame()).inverse(), box});
    }
}

/// A stretch of a line, by its parameters.
using Stretch = std::pair<double, double>;

/// Narrows `stretch` to where a coordinate that runs from `start` to `end` is strictly between the bounds.
void KeepBetween(double low, double high, double start, double end, Stretch& stretch) {
    // A constant coordinate would divide by zero below. If it is on or outside a bound, the
    // stretch becomes inverted, and it stays so because later calls only raise its start and lower
    // its end.
    if (start == end) {
        if (start <= low || start >= high) stretch = {1, 0};
        return;
    }
    const double atLow = (low - start) / (end - start);
    const double atHigh = (high - start) / (end - start);
    // With bounds 2 and 4, a run from 0 to 8 gives 0.25 and 0.5, while one from 8 to 0 gives 0.75
    // and 0.5. Taking the smaller as the start serves both directions.
    stretch = {std::max(stretch.first, std::min(atLow, atHigh)), std::min(stretch.second, std::max(atLow, atHigh))};
}

/// Where the line runs through the text. One along its border, or outside its plane, does not.
std::optional<Stretch> CoveredStretch(OxGeLineSeg3d line, const TextBox& text) {
    const double slack = OxGeContext::gTol.equalPoint;
    line.transformBy(text.toTextFrame);
    const OxGePoint3d start = line.startPoint();
    const OxGePoint3d end = line.endPoint();
    Stretch stretch{0, 1};
    KeepBetween(text.box.min.x, text.box.max.x, start.x, end.x, stretch);
    KeepBetween(text.box.min.y, text.box.max.y, start.y, end.y, stretch);
    // The plane gets a thickness of `slack` on either side, since a line that lies in it at z = 0
    // would fail a strict test against zero bounds.
    KeepBetween(-slack, slack, start.z, end.z, stretch);
    const double length = (stretch.second - stretch.first) * start.distanceTo(end);
    // An inverted stretch has a negative length and a mere touch has none, so both fail here.
    return length > slack ? std::optional(stretch) : std::nullopt;
}

// The constructor does the whole job, and Differs then tells whether the result is worth keeping.
class ClippedList : public SMxDisplayList {
public:
    explicit ClippedList(const SMxDisplayList& original) {
        StandInFor(original);
        std::vector<TextBox> texts;
        CollectTextBoxes(original, OxGeMatrix3d::kIdentity, texts);
        for (const auto& item : original) {
            const auto line = RSeNarrow<SMxDisplayListLine>(item);
            if (!line || !AddUncoveredPieces(*line, texts)) Share(item);
        }
    }

    bool Differs() const { return differs_; }

private:
    /// False, with nothing added, for a line that no text covers.
    bool AddUncoveredPieces(const SMxDisplayListLine& line, const std::vector<TextBox>& texts) {
        const OxGeLineSeg3d segment(line.GetStartPoint(), line.GetEndPoint());
        std::vector<Stretch> gaps;
        for (const TextBox& text : texts) {
            // A copy is transformed because `segment` has to stay in the line's own coordinates,
            // in which the pieces are cut below.
            const auto gap = CoveredStretch(OxGeLineSeg3d(segment).transformBy(line.GetTransform()), text);
            if (gap) gaps.push_back(*gap);
        }
        if (gaps.empty()) return false;

        // Ordered by their start, overlapping gaps can be merged in a single pass.
        std::ranges::sort(gaps);
        // An empty gap at the end makes the loop add the last piece too. Gaps of 0.2 to 0.5 and
        // 0.4 to 0.6 leave the pieces 0 to 0.2 and 0.6 to 1.
        gaps.emplace_back(1, 1);
        double from = 0;
        for (const auto& [gapStart, gapEnd] : gaps) {
            if (from < gapStart) AddPiece(line, segment.evalPoint(from), segment.evalPoint(gapStart));
            // The maximum matters for a gap inside an earlier one: after 0.1 to 0.8, a gap of 0.2
            // to 0.3 must not move `from` back.
            from = std::max(from, gapEnd);
        }
        // A line that is covered from end to end adds no piece but still counts as a change, and
        // the result of true keeps the constructor from sharing it.
        differs_ = true;
        return true;
    }

    void AddPiece(const SMxDisplayListLine& line, const OxGePoint3d& start, const OxGePoint3d& end) {
        auto& piece = pieces_.emplace_back(std::make_unique<SMxDisplayListLine>(start, end));
        piece->StandInFor(line);
        Share(piece.get());
    }

    // Owns the pieces that the list shares by raw pointer. Held singly on the heap, they keep
    // their addresses when the vector grows.
    std::vector<std::unique_ptr<SMxDisplayListLine>> pieces_;
    bool differs_ = false;
};

}  // namespace

bool GetTextItemFacetsInfo(RSeRef<SMxDisplayListText> text, const OxGeMatrix3d& transform, std::uint32_t& vertexCount,
                           std::uint32_t& triangleCount, std::vector<double>& coordinates,
                           std::vector<std::uint32_t>& indices) {
    // Reset before the style is looked up, so a false result never leaves an earlier text's
    // geometry behind.
    vertexCount = 0;
    triangleCount = 0;
    coordinates.clear();
    indices.clear();
    const GRxTextStyle* style = StyleOf(text);
    if (style == nullptr) return false;

    const OxGeMatrix3d frame = transform * text->GetTextFrame();
    const std::wstring& characters = text->GetText();
    for (std::size_t cell = 0; cell < characters.size(); ++cell) {
        // A blank gives no block but still takes its cell, as `left` follows from the position in
        // the string.
        if (characters[cell] == L' ') continue;
        const double left = style->advance * static_cast<double>(cell);
        // With an advance of 10, the character in cell 2 runs from 20 to 28.
        const double right = left + style->advance * kInkedShare;
        const double top = style->height;
        const std::array corners{OxGePoint3d(left, 0, 0), OxGePoint3d(right, 0, 0), OxGePoint3d(right, top, 0),
                                 OxGePoint3d(left, top, 0)};
        for (const OxGePoint3d& corner : corners) {
            const OxGePoint3d point = frame * corner;
            coordinates.insert(coordinates.end(), {point.x, point.y, point.z});
        }
        for (const auto& triangle : kBlockTriangles) {
            // `vertexCount` must still be the count before this block: the second block gets 4, 5,
            // 6 and 4, 6, 7.
            for (const std::uint32_t corner : triangle) indices.push_back(vertexCount + corner);
        }
        vertexCount += static_cast<std::uint32_t>(corners.size());
        triangleCount += static_cast<std::uint32_t>(kBlockTriangles.size());
    }
    return triangleCount != 0;
}

bool GetClipped3daDisplayListCopy(RSeRef<SMxDisplayList> list, std::unique_ptr<SMxDisplayList>& copy) {
    if (!list) return false;
    auto clipped = std::make_unique<ClippedList>(*list);
    // Returns before `copy` is touched, so the caller's pointer keeps what it held.
    if (!clipped->Differs()) return false;
    copy = std::move(clipped);
    return true;
}

}  // namespace CMxMeshUtility
