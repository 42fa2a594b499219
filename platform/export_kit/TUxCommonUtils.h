#pragma once

#include <string>
#include <string_view>

class FWxSceneDoc;
class UFRxRep;

namespace TUxCommonUtils {

/// Empty without a document, and for one that has never been saved.
std::wstring GetDocFilePath(const FWxSceneDoc* document);

/// Empty without a document.
std::wstring GetDocFileName(const FWxSceneDoc* document);

/// The foreign file that an imported component follows; empty for any other.
std::wstring GetAssoicativeImportedComponentFilePath(const FWxSceneDoc* document);
std::wstring GetAssoicativeImportedComponentFilePath(const UFRxRep& rep);

/// With its closing separator.
std::wstring GetFolderFromPath(std::wstring_view path);

/// The file name without its extension.
std::wstring GetFileDisplayName(std::wstring_view path);

}  // namespace TUxCommonUtils
