/*
 * Gives styles a kind and a name that have no setters; FWxStylesCollection files styles under
 * both, so changing either later would leave a stale key.
 */
#pragma once

#include <string>
#include <utility>

#include "host/store/RSeObject.h"

/// A named style of a document.
class FWxStyle : public RSeObject {
public:
    enum class Kind { kMaterial = 1, kRendering = 2 };

    Kind GetKind() const { return kind_; }
    const std::wstring& GetStyleName() const { return name_; }

protected:
    FWxStyle(Kind kind, std::wstring name) : kind_(kind), name_(std::move(name)) {}

private:
    Kind kind_;
    std::wstring name_;
};
