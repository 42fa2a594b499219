#pragma once

#include <string>
#include <utility>

#include "host/document/UFRxNotificationRecord.h"
#include "host/store/UTxGUID.h"

/// A design view or a positional representation, as the file layer knows it.
class UFRxState {
public:
    UFRxState(std::wstring name, const UTxGUID& id) : name_(std::move(name)), id_(id) {}

    const std::wstring& Name() const { return name_; }
    const UTxGUID& StateID() const { return id_; }
    const UFRxNotificationRecord& NotificationRecord() const { return record_; }

    // Authoring.
    UFRxNotificationRecord& NotificationRecord() { return record_; }

private:
    std::wstring name_;
    UTxGUID id_;
    UFRxNotificationRecord record_;
};
