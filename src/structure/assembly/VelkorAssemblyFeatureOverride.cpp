/*
 * Keeps the replacement body, its path and its visibility as given at construction, and answers
 * from them without consulting the walk. Only the change key is computed on request.
 */
#include "structure/assembly/VelkorAssemblyFeatureOverride.h"

#include <utility>

#include "kvx/api/Exceptions.h"
#include "producer/core/ChangeKeyUtil.h"

VelkorAssemblyFeatureOverride::VelkorAssemblyFeatureOverride(KVX::UTF8String id,
                                                             KVX::AssemblyFeatureOverrideChildId body, KVX::IdSet path,
                                                             KVX::UTF16String label, bool visible)
    : NamedObject(std::move(id), std::move(label)), body_(std::move(body)), path_(std::move(path)), visible_(visible) {}

KVX::AssemblyFeatureOverrideChildId VelkorAssemblyFeatureOverride::Body(std::size_t index) const {
    // BodyCount is 1, so index 0 is the only valid one and index 1 already throws.
    if (index >= BodyCount()) throw KVX::GeneralException("Invalid index of VelkorAssemblyFeatureBody.");
    return body_;
}

KVX::IsValueSpecifiedEnum VelkorAssemblyFeatureOverride::ChangeKey(KVX::SnapshotVersionEnum version,
                                                                   KVX::UTF8String& key) {
    // There is no version test as in the assembly's key: version 1 gets content too.
    ChangeKeyUtil::AppendAssemblyFeatureOverrideKey(this, key, version);
    ChangeKeyUtil::Seal(this, key, version);
    return KVX::kSpecified;
}
