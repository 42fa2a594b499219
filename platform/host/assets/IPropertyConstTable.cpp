/*
 * Reads the type of a property from its stored value and finds properties by name.
 */
#include "host/assets/IPropertyConstTable.h"

#include <algorithm>

namespace quenbrook::platform::assets {

PropertyType IPropertyConstTable::IProperty::GetType() const {
    // Value lists carry their type as a constant, NoValue as a field; the same expression reads
    // both.
    return std::visit([](const auto& value) { return value.type; }, value_);
}

const IPropertyConstTable::IProperty* IPropertyConstTable::Find(std::string_view name) const {
    const auto found = std::ranges::find(properties_, name, &IProperty::GetName);
    // Points into the vector, so adding a property may invalidate it.
    return found != properties_.end() ? &*found : nullptr;
}

}  // namespace quenbrook::platform::assets
