#pragma once

#include <string>
#include <utility>

#include "host/document/FWxChangeRequest.h"
#include "host/document/FWxDesignView.h"

/// Makes a design view the active one: the first of a name, or one given by its handle. It does not apply to a document
/// without such a view.
class UCxActivateDesignViewRequest : public FWxChangeRequest {
public:
    enum class EScope { kThisDocument = 0 };

    UCxActivateDesignViewRequest(std::wstring name, EScope /*scope*/) : name_(std::move(name)) {}
    UCxActivateDesignViewRequest(RSeRef<FWxDesignView> view, EScope /*scope*/) : view_(view) {}

private:
    bool Apply(FWxSceneDoc& document) const override;

    std::wstring name_;
    RSeRef<FWxDesignView> view_;
};
