#pragma once

#include <utility>
#include <vector>

#include "kvx/api/Exceptions.h"

namespace KVX {

enum class EventTypeEnum { kException = 0 };

class ExceptionEvent {
public:
    ExceptionEvent(EventTypeEnum type, FileException exception) : type_(type), exception_(std::move(exception)) {}

    EventTypeEnum Type() const { return type_; }
    const FileException& Exception() const { return exception_; }

private:
    EventTypeEnum type_;
    FileException exception_;
};

/// Collects what a producer has to report. The consumer owns it and lends it to `BeginProcess`.
class EventManager {
public:
    /// Keeps a copy. It is const because producers are lent a const manager: they may report, and nothing else.
    void PostEvent(const ExceptionEvent& event) const { events_.push_back(event); }

    /// In the order of posting.
    const std::vector<ExceptionEvent>& Events() const { return events_; }

private:
    mutable std::vector<ExceptionEvent> events_;
};

}  // namespace KVX
