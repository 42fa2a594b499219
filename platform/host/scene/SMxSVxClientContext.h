#pragma once

#include <unordered_map>

#include "host/scene/SMxGraphicsContext.h"

class FWxSceneDoc;

/// The host's graphics system.
class SMxSVxClientContext {
public:
    /// Null in a host that runs without graphics.
    static SMxSVxClientContext* Get();

    /// The context of a document or, for null, the one that belongs to no document. Null when it is not open.
    const SMxGraphicsContext* GetGraphicsContext(const FWxSceneDoc* document) const;

    // Authoring.
    /// Starts the graphics system when it is not running yet.
    static SMxGraphicsContext& OpenGraphicsContext(const FWxSceneDoc* document);

private:
    std::unordered_map<const FWxSceneDoc*, SMxGraphicsContext> contexts_;
};
