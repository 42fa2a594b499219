#pragma once

#include "host/assets/GRxColor.h"
#include "host/assets/GRxMaterial.h"
#include "host/scene/SMxPrimitiveAttr.h"

/// Draws an item in one colour.
class SMxColorPrimAttr : public SMxPrimitiveAttr {
public:
    explicit SMxColorPrimAttr(const GRxColor& color) : color_(color) {}

    SMxPrimitiveAttrType::EPrimitiveAttrType GetType() const override {
        return SMxPrimitiveAttrType::EPrimitiveAttrType::kColor;
    }
    const GRxColor& GetColor() const { return color_; }

private:
    GRxColor color_;
};

/// Shades an item with a material; its colour is the material's diffuse one.
class SMxColorMaterialPrimAttr : public SMxColorPrimAttr {
public:
    explicit SMxColorMaterialPrimAttr(const GRxMaterial& material)
        : SMxColorPrimAttr(material.diffuse), material_(material) {}

    const GRxMaterial& GetMaterial() const { return material_; }

private:
    GRxMaterial material_;
};
