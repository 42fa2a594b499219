#pragma once

#include <memory>
#include <utility>

#include "producer/core/VelkorProducerImplBase.h"

// How objects reach the run they belong to. The process has a single current run.

/// The full implementation that has begun and still lives; else the per-body one; else null.
VelkorProducerImplBase* GetCurrentProducerImpl();

/// The per-body implementation that has begun and still lives, or null.
VelkorProducerImplBase* GetCurrentSTLProducerImpl();

/// Only the implementations call these: with themselves as they begin, and with null as they go.
void SetCurrentProducerImpl(VelkorProducerImplBase* implementation);
void SetCurrentSTLProducerImpl(VelkorProducerImplBase* implementation);

/// Whether a full implementation is current, and it is not this one.
bool IsOtherProducerImplCurrent(const VelkorProducerImplBase* implementation);

/// `GetCurrentProducerImpl` for code that cannot do without one: throws `KVX::GeneralException` when there is none.
VelkorProducerImplBase& CurrentRun();

inline VelkorProducerOptions& CurrentOptions() { return *CurrentRun().GetOptions(); }

inline KVX::UTF8String ClaimUniqueId(const KVX::UTF8String& id) { return CurrentRun().ClaimUniqueId(id); }

/// Hands the object to the run's registry. The reference holds until the consumer is next in control.
template <typename T>
T& Register(std::unique_ptr<T> object) {
    return CurrentRun().Register(std::move(object));
}

/// Null when the id names no `T`, or one that the consumer has disposed.
template <typename T>
T* FindObject(const KVX::UTF8String& id) {
    return dynamic_cast<T*>(CurrentRun().Load(id));
}
