#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "host/geometry/OxGeBoundBox3d.h"
#include "host/scene/GRxTextStyle.h"
#include "host/scene/SMxDisplayListItem.h"

/// One line of text, read from the side that the z axis points to.
class SMxDisplayListText : public SMxDisplayListItem {
public:
    SMxDisplayListText(std::wstring text, const OxGePoint3d& position, const OxGeVector3d& direction,
                       std::uint32_t textStyle)
        : text_(std::move(text)), position_(position), direction_(direction), textStyle_(textStyle) {}

    const std::wstring& GetText() const { return text_; }

    /// The start of the base line.
    const OxGePoint3d& GetPosition() const { return position_; }

    /// Along the base line: a unit vector at right angles to the z axis.
    const OxGeVector3d& GetDirection() const { return direction_; }

    /// The number of one of the document's text styles.
    std::uint32_t GetTextStyleNumber() const { return textStyle_; }

    /// Takes the origin to the start of the base line, and the x axis along it.
    OxGeMatrix3d GetTextFrame() const {
        const OxGeVector3d& normal = OxGeVector3d::kZAxis;
        return OxGeMatrix3d::coordSystem(position_, direction_, normal.crossProduct(direction_), normal);
    }

    /// In the text's frame; empty for an empty text.
    static OxGeBoundBox3d ComputeTextBoundingBox(const GRxTextStyle& style, std::wstring_view text) {
        if (text.empty()) return {};
        return {.min = {0, 0, 0}, .max = {style.advance * static_cast<double>(text.size()), style.height, 0}};
    }

private:
    std::wstring text_;
    OxGePoint3d position_;
    OxGeVector3d direction_;
    std::uint32_t textStyle_;
};
