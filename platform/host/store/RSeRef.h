#pragma once

#include <compare>
#include <concepts>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "host/store/RSeObject.h"

class RSeRefBase;

template <>
struct std::hash<RSeRefBase>;

/// An untyped handle to a host object: one word, no count. Handles order by the target's creation number, an empty
/// one first, so nothing that iterates over them depends on addresses.
class RSeRefBase {
public:
    RSeRefBase() = default;
    RSeRefBase(RSeObject* target) : target_(target) {}

    RSeObject* GetTarget() const { return target_; }
    bool HasTarget() const { return target_ != nullptr; }
    explicit operator bool() const { return HasTarget(); }

    friend bool operator==(const RSeRefBase&, const RSeRefBase&) = default;
    friend std::strong_ordering operator<=>(const RSeRefBase& a, const RSeRefBase& b) { return a.Rank() <=> b.Rank(); }

protected:
    /// Throws `std::logic_error` when the handle is empty.
    RSeObject& Target() const {
        if (target_ == nullptr) ThrowEmpty();
        return *target_;
    }

private:
    friend struct std::hash<RSeRefBase>;

    [[noreturn]] static void ThrowEmpty();
    std::uint64_t Rank() const { return target_ != nullptr ? target_->CreationNumber() : 0; }

    RSeObject* target_ = nullptr;
};

/// A typed handle. It converts towards base classes like a pointer; using an empty one throws.
template <typename T>
class RSeRef : public RSeRefBase {
public:
    RSeRef() = default;

    template <std::derived_from<T> Derived>
    RSeRef(Derived* target) : RSeRefBase(target) {}

    template <typename Derived>
        requires(!std::same_as<Derived, T>) && std::derived_from<Derived, T>
    RSeRef(const RSeRef<Derived>& other) : RSeRefBase(other) {}

    T* GetTarget() const { return static_cast<T*>(RSeRefBase::GetTarget()); }
    T& operator*() const { return static_cast<T&>(Target()); }
    T* operator->() const { return &**this; }
};

template <>
struct std::hash<RSeRefBase> {
    // Objects that were made one after the other get neighbouring buckets, so a large table is walked in order. Not
    // noexcept: that makes the standard containers keep the hash of each key instead of visiting its target again.
    std::size_t operator()(const RSeRefBase& ref) const { return static_cast<std::size_t>(ref.Rank()); }
};

template <typename T>
struct std::hash<RSeRef<T>> : std::hash<RSeRefBase> {};
