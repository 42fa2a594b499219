/*
 * Writes document properties through a light handle that holds only a pointer to the document's
 * property manager. The setters for the standard sets differ just in the format id they pass to
 * Set, and every setter returns a copy of the handle, so calls can be chained. Date makes the time
 * values for such properties.
 */
#include "builders/Properties.h"

#include <stdexcept>

#include "host/document/FWxSceneDoc.h"

namespace samples {

FILETIME Date(std::chrono::year_month_day day, std::chrono::milliseconds timeOfDay) {
    const auto field = [](auto value) { return static_cast<std::uint16_t>(value); };
    const std::chrono::hh_mm_ss clock(timeOfDay);
    const SYSTEMTIME calendar{.wYear = field(static_cast<int>(day.year())),
                              .wMonth = field(static_cast<unsigned>(day.month())),
                              .wDay = field(static_cast<unsigned>(day.day())),
                              .wHour = field(clock.hours().count()),
                              .wMinute = field(clock.minutes().count()),
                              .wSecond = field(clock.seconds().count()),
                              .wMilliseconds = field(clock.subseconds().count())};
    FILETIME time;
    // The conversion does the checking: 30 February, or a time of 24 hours, makes it fail. The day
    // of the week stays zero in `calendar`, as the conversion ignores it.
    if (!SystemTimeToFileTime(&calendar, &time)) throw std::invalid_argument("There is no such date.");
    return time;
}

Properties::Properties(FWxSceneDoc& document) : manager_(&document.EditProperties()) {}

Properties Properties::Summary(std::uint32_t id, const PropertyValue& value) const {
    return Set(RSePropertyMgr::SummaryInformationFMTID(), id, value);
}

Properties Properties::DocumentSummary(std::uint32_t id, const PropertyValue& value) const {
    return Set(RSePropertyMgr::DocumentSummaryInformationFMTID(), id, value);
}

Properties Properties::Tracking(std::uint32_t id, const PropertyValue& value) const {
    return Set(RSePropertyMgr::DesignTrackingPropertiesFMTID(), id, value);
}

Properties Properties::TrackingControl(std::uint32_t id, const PropertyValue& value) const {
    return Set(RSePropertyMgr::DesignTrackingControlFMTID(), id, value);
}

Properties Properties::Custom(const std::wstring& name, const PropertyValue& value) const {
    constexpr std::uint32_t kFirstFreeId = 2;
    FBxPropertySet& set = manager_->EditPropertySet(RSePropertyMgr::UserDefinedPropertiesFMTID());
    // The id follows from the count: in an empty set the first property gets 2, the second 3. It
    // stays unique while properties are added only here and none is removed.
    set.Set({kFirstFreeId + set.Properties(), name, value});
    return *this;
}

Properties Properties::Set(const FMTID& format, std::uint32_t id, const PropertyValue& value) const {
    manager_->EditPropertySet(format).Set({id, L"", value});
    return *this;
}

}  // namespace samples
