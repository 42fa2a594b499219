#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "kvx/api/ChildId.h"
#include "kvx/api/IFile.h"

/// What every kind of file answers alike. The modification time is read once, at construction.
class FileObject : public KVX::IFile {
public:
    KVX::UTF8String Id() const final { return id_; }
    bool IsRoot() const final { return isRoot_; }
    KVX::IsValueSpecifiedEnum FilePath(KVX::UTF16String& path) const final;
    KVX::IsValueSpecifiedEnum ModificationTime(KVX::Time& time) const final;

    std::size_t ChildCount() const final { return children_.size(); }

    /// Throws `std::out_of_range` at or beyond the count.
    KVX::FileChildId ChildId(std::size_t index) const final;

    void AddChild(KVX::FileChildId child) { children_.push_back(std::move(child)); }

protected:
    FileObject(KVX::UTF8String id, KVX::UTF16String path, bool isRoot);

    const KVX::UTF16String& Path() const { return path_; }

    /// The file name with its extension, in upper case.
    static KVX::UTF8String IdOfName(const KVX::UTF16String& path);

private:
    KVX::UTF8String id_;
    KVX::UTF16String path_;
    bool isRoot_;
    std::optional<KVX::Time> modificationTime_;
    std::vector<KVX::FileChildId> children_;
};
