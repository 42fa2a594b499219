#include "producer/core/VelkorProducerImplBase.h"

#include "kvx/api/Exceptions.h"
#include "kvx/api/StringUtil.h"
#include "producer/core/Lookup.h"

VelkorProducerImplBase::VelkorProducerImplBase(VelkorProducerOptions* options)
    : options_(options), collector_(std::make_unique<KVX::ObjectCollector>()) {}

VelkorProducerImplBase::~VelkorProducerImplBase() = default;

KVX::RootId VelkorProducerImplBase::RootObjectId() const {
    if (!rootId_) throw KVX::GeneralException("Could not find the root object id.");
    return *rootId_;
}

void VelkorProducerImplBase::BeginProcess(const KVX::IdSet& typeIds, const KVX::FilterOptions* filter,
                                          const KVX::EventManager* events) {
    if (options_ == nullptr) throw KVX::GeneralException("The producer has no options.");
    if (begun_) throw KVX::GeneralException("The producer has begun already.");
    CheckMayBegin();
    begun_ = true;
    Begin(typeIds, filter, events);
}

void VelkorProducerImplBase::SetLumoraBlob(const std::wstring& path, const std::vector<std::uint8_t>& bytes) {
    blobs_.Assign(path, bytes);
}

bool VelkorProducerImplBase::GetLumoraBlob(const std::wstring& path, std::vector<std::uint8_t>& bytes) const {
    return Lookup(blobs_, path, bytes);
}

KVX::UTF8String VelkorProducerImplBase::ClaimUniqueId(const KVX::UTF8String& id) {
    auto [claims, isFirst] = claimsById_.FindOrAdd(id, 1);
    // Instances and bodies cannot collide among themselves, and take their ids without a claim.
    if (isFirst && !collector_->HasObject(id)) return id;

    // A file may be called "A~2" of its own accord, so each candidate is claimed in its turn.
    for (;;) {
        KVX::UTF8String candidate = id + KVX::StringUtil::FromUnsignedlong(++claims, "~%lu");
        if (claimsById_.FindOrAdd(candidate, 1).second) return candidate;
    }
}
