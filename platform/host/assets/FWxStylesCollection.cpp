/*
 * Files styles in a map per kind, so a material and an appearance may share a name.
 */
#include "host/assets/FWxStylesCollection.h"

#include <stdexcept>

RSeRef<FWxStyle> FWxStylesCollection::GetStyleByName(const std::wstring& name, FWxStyle::Kind kind) const {
    const auto ofKind = styles_.find(kind);
    if (ofKind == styles_.end()) return {};
    const auto found = ofKind->second.find(name);
    return found != ofKind->second.end() ? found->second : RSeRef<FWxStyle>();
}

void FWxStylesCollection::Add(RSeRef<FWxStyle> style) {
    // The index operator creates the map for a kind's first style; try_emplace leaves an existing
    // entry alone, so a rejected duplicate replaces nothing.
    if (!styles_[style->GetKind()].try_emplace(style->GetStyleName(), style).second) {
        throw std::invalid_argument("The document has a style of that name already.");
    }
}
