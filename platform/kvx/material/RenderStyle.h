/*
 * Holds a style's values as plain data: setters store them, and the overridden getters hand them
 * to Specify together with the caller's output argument. Textures are held by id only, so the
 * texture objects themselves live elsewhere.
 */
#pragma once

#include <optional>
#include <utility>

#include "kvx/api/IRenderStyle.h"

namespace KVX {

/// A style that answers what was set on it.
class RenderStyle : public IRenderStyle {
public:
    // Empty until SetId is called; ToCommonTexture sets the label and textures but not the id.
    UTF8String Id() const override { return id_; }
    UTF16String Label() const override { return label_; }

    IsValueSpecifiedEnum DiffuseColor(Color& color) const override { return Specify(color, diffuseColor_); }
    IsValueSpecifiedEnum DiffuseTexture(UTF8String& id) const override { return Specify(id, diffuseTexture_); }
    IsValueSpecifiedEnum BumpMap(UTF8String& id) const override { return Specify(id, bumpMap_); }
    IsValueSpecifiedEnum CutoutTexture(UTF8String& id) const override { return Specify(id, cutoutTexture_); }

    void SetId(UTF8String id) { id_ = std::move(id); }
    void SetLabel(UTF16String label) { label_ = std::move(label); }
    void SetDiffuseColor(const Color& color) { diffuseColor_ = color; }
    void SetDiffuseTexture(const UTF8String& id) { diffuseTexture_ = id; }
    void SetBumpMap(const UTF8String& id) { bumpMap_ = id; }
    void SetCutoutTexture(const UTF8String& id) { cutoutTexture_ = id; }

private:
    UTF8String id_;
    UTF16String label_;
    // Empty means never set, which differs from set to an empty id or to black. No setter empties
    // a field again.
    std::optional<Color> diffuseColor_;
    std::optional<UTF8String> diffuseTexture_;
    std::optional<UTF8String> bumpMap_;
    std::optional<UTF8String> cutoutTexture_;
};

}  // namespace KVX
