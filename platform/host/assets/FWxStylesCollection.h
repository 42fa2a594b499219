#pragma once

#include <string>
#include <unordered_map>

#include "host/assets/FWxStyle.h"
#include "host/store/RSeRef.h"

/// The styles of a document, by kind and name.
class FWxStylesCollection {
public:
    /// Empty when there is no such style. Names are compared exactly.
    RSeRef<FWxStyle> GetStyleByName(const std::wstring& name, FWxStyle::Kind kind) const;

    /// Throws `std::invalid_argument` when a style of that kind has the name already.
    void Add(RSeRef<FWxStyle> style);

private:
    std::unordered_map<FWxStyle::Kind, std::unordered_map<std::wstring, RSeRef<FWxStyle>>> styles_;
};
