#pragma once

#include <string>
#include <utility>

#include "host/document/FWxChangeRequest.h"

/// Makes the design view of a name the active one. It does not apply to a document without such a view.
class UCxActivateDesignViewRequest : public FWxChangeRequest {
public:
    enum class EScope { kThisDocument = 0 };

    UCxActivateDesignViewRequest(std::wstring name, EScope /*scope*/) : name_(std::move(name)) {}

private:
    bool Apply(FWxSceneDoc& document) const override;

    std::wstring name_;
};
