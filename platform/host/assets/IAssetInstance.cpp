/*
 * Follows a property to its connected texture and reads the image uri there; a break at any step
 * yields an empty string.
 */
#include "host/assets/IAssetInstance.h"

namespace quenbrook::platform::assets {

UTF8String IAssetInstance::GetTextureUri(std::string_view property) const {
    const auto* slot = properties_.Find(property);
    if (slot == nullptr || !slot->HasConnections()) return {};
    // The connection test above makes front() valid, but the entry itself may be null.
    const IAssetInstance* texture = slot->GetConnectedAssets().front();
    const auto* bitmap = texture != nullptr ? texture->properties_.Find(kBitmapProperty) : nullptr;
    const auto* uris = bitmap != nullptr ? bitmap->GetValue<IPropertyConstTable::IProperty::IUriValue>() : nullptr;
    return uris != nullptr && !uris->values.empty() ? uris->values.front() : UTF8String();
}

}  // namespace quenbrook::platform::assets
