#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "host/document/FBxProperty.h"
#include "host/store/RSePropertyMgr.h"

/// Properties in the order in which they were first set.
class FBxPropertySet {
public:
    std::uint32_t Properties() const { return static_cast<std::uint32_t>(properties_.size()); }

    /// Both answer null when there is no such property.
    const FBxProperty* Property(std::uint32_t id) const;
    const FBxProperty* PropertyByIndex(std::uint32_t index) const;

    // Authoring.
    /// Replaces the property with the same id, if there is one.
    void Set(FBxProperty property);

private:
    std::vector<FBxProperty> properties_;
};

/// The property sets of one document.
class FBxPropertyManager {
public:
    /// Null when the document lacks the set.
    const FBxPropertySet* PropertySet(const FMTID& format) const;

    // Authoring.
    FBxPropertySet& EditPropertySet(const FMTID& format) { return sets_[format]; }

private:
    std::map<FMTID, FBxPropertySet> sets_;
};
