/*
 * Ties a component's document to the run: it claims and registers an id, makes a label, and passes
 * on the length unit and the material data.
 */
#include "structure/part/ComponentDocument.h"

#include <cstdint>
#include <string>
#include <vector>

#include "export_kit/TUxCommonUtils.h"
#include "export_kit/TUxStrUtils.h"
#include "host/assets/FBxLumoraUtil.h"
#include "kvx/api/ObjectIdUtil.h"
#include "kvx/api/StringUtil.h"
#include "producer/core/CurrentRun.h"
#include "producer/core/DocumentIds.h"
#include "producer/core/Labels.h"
#include "producer/core/RunRegistries.h"

KVX::UTF8String EnsureId(const FWxSceneDoc* document, const KVX::UTF16String& name) {
    KVX::UTF8String guid;
    GetDocumentFileGuid(document, guid);

    // Copies of a file in different folders have its name and its GUID.
    KVX::UTF8String id =
        ClaimUniqueId(KVX::ObjectIdUtil::ComposeDualSegmentId(KVX::StringUtil::ExtractFileName(name), guid).ToUpper());
    // The claimed id can differ from the composed one, so it is the returned id that is
    // registered. The key is the full name, not just the file name that went into the id.
    CurrentRun().RegisterObjectIdForPath(name, id);
    return id;
}

KVX::UTF16String MakeComponentLabel(const KVX::UTF16String& name) {
    // Returns before the name is split, so no piece of it reaches the label. Each call takes a new
    // number, so a caller that needs the same label again must keep it.
    if (CurrentOptions().ObfuscateLabels()) return NextObfuscatedLabel();

    std::wstring folder;
    std::wstring fileName;
    TUxStrUtils::SplitFullFilePath(name.ToWide(), folder, fileName);
    return KVX::UTF16String(TUxStrUtils::TrimFileNameExt(fileName));
}

void AnnounceComponentDocument(const FWxSceneDoc* document, KVX::UnitTypeEnum lengthUnit) {
    PushDocumentLengthUnit(lengthUnit);

    const std::wstring path = TUxCommonUtils::GetDocFilePath(document);
    // The length unit is already passed on by now, whether or not material data is found. The run
    // receives a blob only when the lookup succeeds.
    if (std::vector<std::uint8_t> bytes; FBxLumoraUtil::GetLumoraBlob(path, bytes)) {
        CurrentRun().SetLumoraBlob(path, bytes);
    }
}
