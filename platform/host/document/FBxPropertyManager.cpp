#include "host/document/FBxPropertyManager.h"

#include <algorithm>
#include <utility>

const FBxProperty* FBxPropertySet::Property(std::uint32_t id) const {
    const auto found = std::ranges::find(properties_, id, &FBxProperty::PropID);
    return found != properties_.end() ? &*found : nullptr;
}

const FBxProperty* FBxPropertySet::PropertyByIndex(std::uint32_t index) const {
    return index < properties_.size() ? &properties_[index] : nullptr;
}

void FBxPropertySet::Set(FBxProperty property) {
    const auto found = std::ranges::find(properties_, property.PropID(), &FBxProperty::PropID);
    if (found != properties_.end()) {
        *found = std::move(property);
    } else {
        properties_.push_back(std::move(property));
    }
}

const FBxPropertySet* FBxPropertyManager::PropertySet(const FMTID& format) const {
    const auto found = sets_.find(format);
    return found != sets_.end() ? &found->second : nullptr;
}
