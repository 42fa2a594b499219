#pragma once

#include <string>
#include <utility>

namespace IFxDocument {

/// What a path is expected to lead to.
enum class EType { kForeignFile = 0, kModel = 64 };

}  // namespace IFxDocument

/// A path as a document records it.
class UTxPath {
public:
    UTxPath(std::wstring text, IFxDocument::EType type) : text_(std::move(text)), type_(type) {}

    const std::wstring& Text() const { return text_; }
    IFxDocument::EType Type() const { return type_; }

private:
    std::wstring text_;
    IFxDocument::EType type_;
};

/// The place in the file system that a path leads to.
class UTxPathLocation {
public:
    explicit UTxPathLocation(UTxPath path) : path_(std::move(path)) {}

    const std::wstring& FilePath() const { return path_.Text(); }
    IFxDocument::EType Type() const { return path_.Type(); }

private:
    UTxPath path_;
};

namespace UTxUtil {

/// A text that is equal for all spellings of one path: letter case and the kind of separator do not count.
std::wstring PathKey(std::wstring path);

}  // namespace UTxUtil
