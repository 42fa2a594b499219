#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "kvx/api/ChildId.h"
#include "kvx/api/EventManager.h"
#include "kvx/api/FilterOptions.h"
#include "kvx/api/IFile.h"
#include "kvx/api/IdSet.h"
#include "kvx/api/IndexedMap.h"
#include "kvx/api/ObjectCollector.h"
#include "producer/core/VelkorProducerOptions.h"

/// One run of a producer: what the facade forwards to, and how every object reaches the options, the object registry
/// and the state of the run. The queries that concern the structure of a document answer nothing here; the full
/// implementation replaces them.
class VelkorProducerImplBase {
public:
    VelkorProducerImplBase(const VelkorProducerImplBase&) = delete;
    VelkorProducerImplBase& operator=(const VelkorProducerImplBase&) = delete;
    virtual ~VelkorProducerImplBase();

    /// Throws `KVX::GeneralException` before `BeginProcess`.
    KVX::RootId RootObjectId() const;
    KVX::IObject* Load(const KVX::UTF8String& id) const { return collector_->QueryObject(id); }
    void Dispose(const KVX::UTF8String& id) { collector_->Dispose(id); }

    /// Throws `KVX::GeneralException`, and changes nothing, without options, when the run has begun already, or when
    /// the implementation may not begin beside a run that lives.
    void BeginProcess(const KVX::IdSet& typeIds, const KVX::FilterOptions* filter, const KVX::EventManager* events);
    void EndProcess() {}

    KVX::ObjectCollector* GetObjectCollector() const { return collector_.get(); }
    VelkorProducerOptions* GetOptions() const { return options_; }

    virtual bool IsPMIEnabled() const { return false; }
    virtual bool IsStructureOnly() const { return false; }
    virtual bool IsCommonTextureRequested() const { return false; }
    virtual const KVX::FilterOptions* GetFilterOptions() const { return nullptr; }
    virtual const KVX::EventManager* GetEventManager() const { return nullptr; }

    /// The component that was built for a document path, in any letter case. A later registration wins.
    virtual bool FindObjectIdForPath(const KVX::UTF16String& /*path*/, KVX::UTF8String& /*id*/) const { return false; }
    virtual void RegisterObjectIdForPath(const KVX::UTF16String& /*path*/, const KVX::UTF8String& /*id*/) {}

    /// The extension-data types that the consumer asked for.
    virtual void SetExtensionTypeIds(const KVX::IdSet& /*typeIds*/) {}
    virtual void GetExtensionTypeIds(KVX::IdSet& /*typeIds*/) const {}

    /// The packed material assets of a document, by its exact path.
    void SetLumoraBlob(const std::wstring& path, const std::vector<std::uint8_t>& bytes);
    bool GetLumoraBlob(const std::wstring& path, std::vector<std::uint8_t>& bytes) const;

    /// Keeps different objects whose ids are composed alike apart: the first claim gets `id` itself, later ones get it
    /// with "~2", "~3", ... appended. Call it once per new object.
    KVX::UTF8String ClaimUniqueId(const KVX::UTF8String& id);

    /// Hands the object to the registry.
    template <typename T>
    T& Register(std::unique_ptr<T> object) {
        T& registered = *object;
        collector_->AddObject(std::move(object));
        return registered;
    }

protected:
    explicit VelkorProducerImplBase(VelkorProducerOptions* options);

    /// Registers the file that `RootObjectId` names from then on.
    template <typename File>
    File& RegisterRoot(std::unique_ptr<File> file) {
        rootId_.emplace(*file);
        return Register(std::move(file));
    }

    /// For a destructor that has more to do once the registered objects are gone.
    void DestroyObjects() { collector_.reset(); }

private:
    /// Throws `KVX::GeneralException` where this run may not begin now. It changes nothing.
    virtual void CheckMayBegin() const {}
    virtual void Begin(const KVX::IdSet& typeIds, const KVX::FilterOptions* filter,
                       const KVX::EventManager* events) = 0;

    VelkorProducerOptions* options_;
    KVX::IndexedMap<std::wstring, std::vector<std::uint8_t>> blobs_;
    KVX::IndexedMap<KVX::UTF8String, std::uint32_t> claimsById_;
    std::unique_ptr<KVX::ObjectCollector> collector_;
    std::optional<KVX::RootId> rootId_;
    bool begun_ = false;
};
