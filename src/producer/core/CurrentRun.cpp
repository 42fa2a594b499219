/*
 * Keeps two process-wide pointers, for the full and the per-body implementation, and resolves them
 * to one current run, the full one first. Neither pointer owns its target, so each must be reset
 * before its implementation is destroyed.
 */
#include "producer/core/CurrentRun.h"

#include "kvx/api/Exceptions.h"

namespace {

VelkorProducerImplBase* gCurrentProducerImpl = nullptr;
VelkorProducerImplBase* gCurrentSTLProducerImpl = nullptr;

}  // namespace

VelkorProducerImplBase* GetCurrentProducerImpl() {
    return gCurrentProducerImpl != nullptr ? gCurrentProducerImpl : GetCurrentSTLProducerImpl();
}

VelkorProducerImplBase* GetCurrentSTLProducerImpl() { return gCurrentSTLProducerImpl; }

void SetCurrentProducerImpl(VelkorProducerImplBase* implementation) { gCurrentProducerImpl = implementation; }

void SetCurrentSTLProducerImpl(VelkorProducerImplBase* implementation) { gCurrentSTLProducerImpl = implementation; }

// Looks only at the full slot: while just a per-body implementation is current, the answer is
// false.
bool IsOtherProducerImplCurrent(const VelkorProducerImplBase* implementation) {
    return gCurrentProducerImpl != nullptr && gCurrentProducerImpl != implementation;
}

VelkorProducerImplBase& CurrentRun() {
    VelkorProducerImplBase* run = GetCurrentProducerImpl();
    if (run == nullptr) throw KVX::GeneralException("No producer is running.");
    return *run;
}
