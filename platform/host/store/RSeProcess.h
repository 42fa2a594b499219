#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

/// The running host. All of the host's process-wide state lives here, one object per type, so that it ends with the
/// host and the next one starts clean. At most one exists at a time.
class RSeProcess {
public:
    /// Throws `std::logic_error` when a host is running already.
    RSeProcess();
    RSeProcess(const RSeProcess&) = delete;
    RSeProcess& operator=(const RSeProcess&) = delete;
    ~RSeProcess();

    /// Throws `std::logic_error` when no host is running.
    static RSeProcess& Current();

    /// The process's one `T`, made on first use.
    template <typename T>
    T& State() {
        auto& slot = state_[typeid(T)];
        if (!slot) slot = std::make_shared<T>();
        return *static_cast<T*>(slot.get());
    }

    /// Null while nothing has used the process's `T`.
    template <typename T>
    T* FindState() const {
        const auto found = state_.find(typeid(T));
        return found != state_.end() ? static_cast<T*>(found->second.get()) : nullptr;
    }

private:
    std::unordered_map<std::type_index, std::shared_ptr<void>> state_;
};
