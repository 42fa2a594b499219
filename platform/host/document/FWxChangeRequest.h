#pragma once

class FWxSceneDoc;

/// A command that changes a document.
class FWxChangeRequest {
public:
    FWxChangeRequest() = default;
    FWxChangeRequest(const FWxChangeRequest&) = delete;
    FWxChangeRequest& operator=(const FWxChangeRequest&) = delete;
    virtual ~FWxChangeRequest() = default;

    /// False, with nothing changed, without a document or when the command does not apply to it.
    bool Execute(FWxSceneDoc* document) const { return document != nullptr && Apply(*document); }

private:
    virtual bool Apply(FWxSceneDoc& document) const = 0;
};
