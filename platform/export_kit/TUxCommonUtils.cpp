#include "export_kit/TUxCommonUtils.h"

#include "host/document/FWxSceneDoc.h"
#include "host/document/UFRxRep.h"
#include "system/PathText.h"

namespace TUxCommonUtils {

std::wstring GetDocFilePath(const FWxSceneDoc* document) { return document != nullptr ? document->GetPathName() : L""; }

std::wstring GetDocFileName(const FWxSceneDoc* document) { return document != nullptr ? document->GetFileName() : L""; }

std::wstring GetAssoicativeImportedComponentFilePath(const FWxSceneDoc* document) {
    return document != nullptr ? document->GetImportSource() : L"";
}

std::wstring GetAssoicativeImportedComponentFilePath(const UFRxRep& rep) {
    return GetAssoicativeImportedComponentFilePath(rep.SceneDoc(/*load=*/true));
}

std::wstring GetFolderFromPath(std::wstring_view path) { return std::wstring(PathText::Folder(path)); }

std::wstring GetFileDisplayName(std::wstring_view path) { return std::wstring(PathText::Stem(path)); }

}  // namespace TUxCommonUtils
