/*
 * Splits path text into folder, file name and stem through PathText, and hands the results back as
 * strings of the caller's own.
 */
#pragma once

#include <string>
#include <string_view>

#include "system/PathText.h"

namespace TUxStrUtils {

// `path` must not view the buffer of `folder`, which is overwritten before the file name is read
// from `path`.
inline void SplitFullFilePath(std::wstring_view path, std::wstring& folder, std::wstring& fileName) {
    folder = PathText::Folder(path);
    fileName = PathText::FileName(path);
}

inline std::wstring TrimFileNameExt(std::wstring_view fileName) { return std::wstring(PathText::Stem(fileName)); }

}  // namespace TUxStrUtils
