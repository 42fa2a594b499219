#pragma once

#include <map>
#include <memory>
#include <utility>

#include "host/store/UTxGUID.h"

namespace RSe {

/// Base of the services that the host or a document offers under an interface id.
class Interface {
public:
    Interface() = default;
    Interface(const Interface&) = delete;
    Interface& operator=(const Interface&) = delete;
    virtual ~Interface() = default;
};

/// Owns services and finds them by interface id.
class InterfaceSet {
public:
    /// Null when the service is not loaded.
    template <typename T>
    T* Find(const UTxGUID& id) const {
        const auto found = interfaces_.find(id);
        return found != interfaces_.end() ? dynamic_cast<T*>(found->second.get()) : nullptr;
    }

    // Authoring.
    template <typename T, typename... Arguments>
    T& Load(const UTxGUID& id, Arguments&&... arguments) {
        auto& slot = interfaces_[id] = std::make_unique<T>(std::forward<Arguments>(arguments)...);
        return static_cast<T&>(*slot);
    }
    void Unload(const UTxGUID& id) { interfaces_.erase(id); }

private:
    std::map<UTxGUID, std::unique_ptr<Interface>> interfaces_;
};

/// The services of the running host.
InterfaceSet& StaticInterfaceSet();

}  // namespace RSe
