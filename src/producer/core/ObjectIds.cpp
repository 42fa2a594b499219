/*
 * Composes ids from a base and a number, with or without a name, and puts the whole into upper
 * case, so inputs that differ only in letter case give the same id.
 */
#include "producer/core/ObjectIds.h"

#include "kvx/api/IdSet.h"
#include "kvx/api/ObjectIdUtil.h"
#include "kvx/api/StringUtil.h"

bool ComposeIndexedId(const KVX::UTF8String& base, std::uint32_t n, KVX::UTF8String& out) {
    if (base.IsEmpty() || n == 0) return false;
    out = KVX::ObjectIdUtil::ComposeTripleSegmentId(base, KVX::StringUtil::FromInt(n, "%d"));
    out.ToUpper();
    return true;
}

KVX::UTF8String ComposeIndexedNamedId(const KVX::UTF8String& base, std::uint32_t n, const KVX::UTF16String& name) {
    const KVX::IdSet tail{KVX::StringUtil::FromInt(n, "%d"), KVX::UTF8String(name)};
    return KVX::ObjectIdUtil::ComposeTripleSegmentId(base, tail).ToUpper();
}
