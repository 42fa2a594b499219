#pragma once

#include <chrono>
#include <cstdint>
#include <string>

#include "host/document/FBxPropertyManager.h"
#include "system/FileTime.h"

class FWxSceneDoc;

namespace samples {

/// A moment in UTC: `Date(2024y / 3 / 9, 14h + 5min)`.
FILETIME Date(std::chrono::year_month_day day, std::chrono::milliseconds timeOfDay = {});

/// The content of a property, whose type follows from that of the value.
struct PropertyValue : FBxProperty::Content {
    using Type = FBxProperty::ValueType;

    PropertyValue(const wchar_t* text) : Content{Type::kString, std::wstring(text)} {}
    PropertyValue(int number) : Content{Type::kInt, number} {}
    PropertyValue(double number) : Content{Type::kDouble, number} {}
    PropertyValue(bool flag) : Content{Type::kBool, flag} {}
    PropertyValue(FILETIME time) : Content{Type::kFileTime, time} {}
    PropertyValue(Type anyType, const wchar_t* text, const wchar_t* formulaText = L"")
        : Content{anyType, std::wstring(text), formulaText} {}
};

/// Ids in the summary set.
enum SummaryId : std::uint32_t { kTitle = 2, kAuthor = 4 };

/// Ids in the design tracking set.
enum TrackingId : std::uint32_t { kCreationTime = 4, kPartNumber = 5, kProject = 7 };

/// A handle to the properties of a document. Making one gives the document its property manager.
class Properties {
public:
    explicit Properties(FWxSceneDoc& document);

    /// The standard sets know a property by its id.
    Properties Summary(std::uint32_t id, const PropertyValue& value) const;
    Properties DocumentSummary(std::uint32_t id, const PropertyValue& value) const;
    Properties Tracking(std::uint32_t id, const PropertyValue& value) const;
    Properties TrackingControl(std::uint32_t id, const PropertyValue& value) const;

    /// Adds a property of the user's own.
    Properties Custom(const std::wstring& name, const PropertyValue& value) const;

private:
    Properties Set(const FMTID& format, std::uint32_t id, const PropertyValue& value) const;

    FBxPropertyManager* manager_;
};

}  // namespace samples
