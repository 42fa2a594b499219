#pragma once

#include <cstddef>

#include "kvx/api/ChildId.h"
#include "kvx/api/IAssemblyFeatureOverride.h"
#include "producer/core/NamedObject.h"

/// One B-rep that an assembly puts in the place of one body of one occurrence.
class VelkorAssemblyFeatureOverride final : public NamedObject<KVX::IAssemblyFeatureOverride> {
public:
    /// `path` holds the occurrence's instance ids and then the id of the replaced body.
    VelkorAssemblyFeatureOverride(KVX::UTF8String id, KVX::AssemblyFeatureOverrideChildId body, KVX::IdSet path,
                                  KVX::UTF16String label, bool visible);

    std::size_t BodyCount() const override { return 1; }
    KVX::AssemblyFeatureOverrideChildId Body(std::size_t index) const override;
    KVX::OccurrencePathCollection OccurrencePaths() const override { return {path_}; }
    bool IsVisible() const override { return visible_; }

    /// Specified in every snapshot version.
    KVX::IsValueSpecifiedEnum ChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) override;

private:
    KVX::AssemblyFeatureOverrideChildId body_;
    KVX::IdSet path_;
    bool visible_;
};
