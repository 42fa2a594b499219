#pragma once

#include "host/annotation/DUxDimensionStyle.h"

class FWxSceneDoc;

/// A dimension's view of its style. Without a style, the units of the document stand in.
class DUxDimensionStyleWrapper {
public:
    DUxDimensionStyleWrapper(FWxSceneDoc& document, RSeRef<DUxDimensionStyle> style)
        : document_(&document), style_(style) {}

    /// May be empty.
    RSeRef<DUxDimensionStyle> Style() const { return style_; }

    /// Whether the style is the one that the document's standard gives to dimensions.
    bool IsDefaultStyle() const;

    /// Centimetres where the document's unit stands in and is none that a style could have.
    DUxLengthUnit GetLengthUnit() const;

    /// Empty where the document's unit stands in and the document has none.
    RSeRef<RDxUnitSimple> GetUnitSimpleLength() const;

private:
    FWxSceneDoc* document_;
    RSeRef<DUxDimensionStyle> style_;
};
