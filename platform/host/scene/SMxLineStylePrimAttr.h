/*
 * Carries one line style that is fixed at construction, since items may share the attribute; the
 * type it reports is the key under which SMxPrimAttrStack files it.
 */
#pragma once

#include "host/assets/GRxLineStyle.h"
#include "host/scene/SMxPrimitiveAttr.h"

/// Draws an item's lines in a pattern.
class SMxLineStylePrimAttr : public SMxPrimitiveAttr {
public:
    explicit SMxLineStylePrimAttr(GRxLineStyle lineStyle) : lineStyle_(lineStyle) {}

    SMxPrimitiveAttrType::EPrimitiveAttrType GetType() const override {
        return SMxPrimitiveAttrType::EPrimitiveAttrType::kLineStyle;
    }
    GRxLineStyle GetLineStyle() const { return lineStyle_; }

private:
    GRxLineStyle lineStyle_;
};
