#pragma once

#include <map>
#include <string>

#include "host/document/UFRxState.h"

class FWxSceneDoc;

/// The model that a file holds, as the file layer knows it.
class UFRxComponent {
public:
    explicit UFRxComponent(FWxSceneDoc& document) : document_(&document) {}

    FWxSceneDoc& Document() const { return *document_; }
    const UFRxNotificationRecord& NotificationRecord() const { return record_; }

    /// Null when the component has no such state.
    const UFRxState* StateByID(const UTxGUID& id) const {
        const auto found = states_.find(id);
        return found != states_.end() ? &found->second : nullptr;
    }

    // Authoring.
    UFRxNotificationRecord& NotificationRecord() { return record_; }

    /// Answers the state with that id, which is made when it is new.
    UFRxState& AddState(const std::wstring& name, const UTxGUID& id) {
        return states_.try_emplace(id, name, id).first->second;
    }

private:
    FWxSceneDoc* document_;
    UFRxNotificationRecord record_;
    std::map<UTxGUID, UFRxState> states_;
};
