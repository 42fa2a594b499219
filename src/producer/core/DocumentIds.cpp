/*
 * Derives identifying texts from a host document: its path, the GUID of its file and the GUID of
 * its geometry revision. The file GUID is read by opening the file at the document's path, the
 * revision through the rep that the document already holds. Both write `out` through
 * GuidToUtf8String, and only after their last check has passed.
 */
#include "producer/core/DocumentIds.h"

#include <array>
#include <memory>
#include <new>
#include <string>
#include <string_view>

#include "export_kit/TUxCommonUtils.h"
#include "host/assembly/AMxAssmDoc.h"
#include "host/document/FWxSceneDoc.h"
#include "host/document/RDxOccurrenceUFRxUtil.h"
#include "host/document/UFRxRep.h"
#include "system/SysString.h"

KVX::UTF16String DocumentPath(const FWxSceneDoc* document) {
    const std::wstring path = TUxCommonUtils::GetDocFilePath(document);
    return KVX::UTF16String(path.empty() ? TUxCommonUtils::GetDocFileName(document) : path);
}

void GuidToUtf8String(const GUID& guid, KVX::UTF8String& out) {
    constexpr int kCapacity = 64;
    std::array<wchar_t, kCapacity> buffer{};
    // The braced form takes 38 characters and a terminator, so it fits the 64 places.
    StringFromGUID2(guid, buffer.data(), kCapacity);

    // Memory from SysAllocString must go back through SysFreeString, hence the custom deleter. The
    // call returns null when memory runs out.
    const std::unique_ptr<wchar_t, decltype(&SysFreeString)> text(SysAllocString(buffer.data()), &SysFreeString);
    if (!text) throw std::bad_alloc();
    out = KVX::UTF8String(std::wstring_view(text.get()));
}

bool GetDocumentFileGuid(const FWxSceneDoc* document, KVX::UTF8String& out) {
    if (document == nullptr) return false;
    const UTxPathLocation location(UTxPath(document->GetPathName(), IFxDocument::EType::kModel));
    const UTxTransferPtr<UFRxRep> rep = UFRxRep::Open(location, UFRxRep::LoadOption::kHeaderOnly);
    if (!rep) return false;

    const RSeDatabase* database = rep->_Database(UFRxRep::Access::kRead, UFRxRep::Sharing::kDenyNone);
    if (database == nullptr) return false;
    GuidToUtf8String(database->Guid(), out);
    return true;
}

bool GetGeometryRevisionId(const FWxSceneDoc* document, KVX::UTF8String& out) {
    UFRxRep* rep = document != nullptr ? document->GetUFRxRep() : nullptr;
    if (rep == nullptr || rep->Component() == nullptr) return false;

    const auto* assembly = dynamic_cast<const AMxAssmDoc*>(document);
    // Only an assembly contributes a GUID of its own; for other documents the nil GUID fills the
    // argument.
    const UTxGUID assemblyGuid = assembly != nullptr ? assembly->GetAssembly()->GetGuid() : UTxGUID::c_nil;
    const UTxGUID revision = RDxOccurrenceUFRxUtil::GeometryRevision(
        *rep->Component(), RDxOccurrenceUFRxUtil::RevisionScope::kOwnBodies, assemblyGuid);
    GuidToUtf8String(revision.GetGUID(), out);
    return true;
}
