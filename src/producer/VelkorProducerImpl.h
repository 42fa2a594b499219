#pragma once

#include "kvx/api/IndexedMap.h"
#include "producer/core/VelkorProducerImplBase.h"

class FWxSceneDoc;

/// The run that presents a whole document. It is the current one from `BeginProcess` until it is destroyed. Its objects
/// reach it, and the process-wide registries, through the one current run, so it refuses to begin while another such
/// run lives.
class VelkorProducerImpl final : public VelkorProducerImplBase {
public:
    VelkorProducerImpl(FWxSceneDoc* doc, VelkorProducerOptions* options);
    ~VelkorProducerImpl() override;

    bool IsPMIEnabled() const override { return pmiEnabled_; }
    bool IsStructureOnly() const override { return structureOnly_; }
    bool IsCommonTextureRequested() const override { return commonTextureRequested_; }
    const KVX::FilterOptions* GetFilterOptions() const override { return filter_; }
    const KVX::EventManager* GetEventManager() const override { return events_; }

    bool FindObjectIdForPath(const KVX::UTF16String& path, KVX::UTF8String& id) const override;
    void RegisterObjectIdForPath(const KVX::UTF16String& path, const KVX::UTF8String& id) override;

    void SetExtensionTypeIds(const KVX::IdSet& typeIds) override { extensionTypeIds_ = typeIds; }
    void GetExtensionTypeIds(KVX::IdSet& typeIds) const override { typeIds = extensionTypeIds_; }

private:
    void CheckMayBegin() const override;
    void Begin(const KVX::IdSet& typeIds, const KVX::FilterOptions* filter, const KVX::EventManager* events) override;

    FWxSceneDoc* document_;
    bool pmiEnabled_ = false;
    bool structureOnly_ = false;
    bool commonTextureRequested_ = false;
    const KVX::FilterOptions* filter_ = nullptr;
    const KVX::EventManager* events_ = nullptr;
    KVX::IndexedMap<KVX::UTF16String, KVX::UTF8String> idsByLowerCasePath_;
    KVX::IdSet extensionTypeIds_;
};
