#include "host/annotation/DUxStandardManager.h"

RSeRef<DUxStyle> DUxStandardStyle::FindObjectDefault(std::wstring_view objectKind) const {
    const auto found = objectDefaults_.find(objectKind);
    return found != objectDefaults_.end() ? found->second : RSeRef<DUxStyle>();
}

RSeRef<DUxStyle> DUxStyleUtil::GetObjectDefaultStyle(RSeRef<DUxStandardStyle> standard, std::wstring_view objectKind) {
    return standard ? standard->FindObjectDefault(objectKind) : RSeRef<DUxStyle>();
}
