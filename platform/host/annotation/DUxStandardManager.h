#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "host/annotation/DUxDimensionStyle.h"

enum class DUxStandardType { kAsme = 0, kBsi = 1, kDin = 2, kGb = 3, kIso = 4, kJis = 5, kGost = 6, kCustom = 7 };

/// The settings of a drafting standard: its length unit, and the style that each kind of object gets by default.
class DUxStandardStyle : public DUxStyle {
public:
    /// The kind of object whose default style also governs tolerance values.
    static constexpr std::wstring_view kLinearDimension = L"LinearDimension";

    explicit DUxStandardStyle(DUxLengthUnit lengthUnit) : lengthUnit_(lengthUnit) {}

    DUxLengthUnit GetLengthUnit() const { return lengthUnit_; }

    /// Empty when the standard has no style for that kind of object.
    RSeRef<DUxStyle> FindObjectDefault(std::wstring_view objectKind) const;

    // Authoring.
    void SetObjectDefault(std::wstring_view objectKind, RSeRef<DUxStyle> style) {
        objectDefaults_[std::wstring(objectKind)] = style;
    }

private:
    DUxLengthUnit lengthUnit_;
    std::map<std::wstring, RSeRef<DUxStyle>, std::less<>> objectDefaults_;
};

/// The drafting standard that a document's annotations follow.
class DUxStandardManager : public RSeObject {
public:
    explicit DUxStandardManager(DUxStandardType type, RSeRef<DUxStandardStyle> currentStyle = {})
        : type_(type), currentStyle_(currentStyle) {}

    DUxStandardType GetStandardType() const { return type_; }

    /// May be empty.
    RSeRef<DUxStandardStyle> GetCurrentStandardStyle() const { return currentStyle_; }

private:
    DUxStandardType type_;
    RSeRef<DUxStandardStyle> currentStyle_;
};

namespace DUxStyleUtil {

/// The style that a standard gives to objects of one kind; empty without the standard or such a style.
RSeRef<DUxStyle> GetObjectDefaultStyle(RSeRef<DUxStandardStyle> standard, std::wstring_view objectKind);

}  // namespace DUxStyleUtil
