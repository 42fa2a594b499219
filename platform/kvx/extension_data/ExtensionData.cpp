#include "kvx/extension_data/ExtensionData.h"

#include "kvx/api/StringUtil.h"

namespace KVX {

void ExtensionData::ChangeKey(UTF8String& key, SnapshotVersionEnum /*version*/) const {
    key = StringUtil::AStringToSHA1(typeId_ + ToJson().Text());
}

}  // namespace KVX
