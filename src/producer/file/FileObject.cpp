#include "producer/file/FileObject.h"

#include <utility>

#include "kvx/api/StringUtil.h"
#include "producer/core/Lookup.h"
#include "producer/file/FileTimes.h"

FileObject::FileObject(KVX::UTF8String id, KVX::UTF16String path, bool isRoot)
    : id_(std::move(id)), path_(std::move(path)), isRoot_(isRoot) {
    if (KVX::Time time; GetFileLastWriteTime(path_, time)) modificationTime_ = time;
}

KVX::IsValueSpecifiedEnum FileObject::FilePath(KVX::UTF16String& path) const {
    path = path_;
    return KVX::SpecifiedIf(!path_.IsEmpty());
}

KVX::IsValueSpecifiedEnum FileObject::ModificationTime(KVX::Time& time) const {
    return KVX::Specify(time, modificationTime_);
}

KVX::FileChildId FileObject::ChildId(std::size_t index) const { return CheckedAt(children_, index); }

KVX::UTF8String FileObject::IdOfName(const KVX::UTF16String& path) {
    return KVX::UTF8String(KVX::StringUtil::ExtractFileName(path)).ToUpper();
}
