/*
 * Finds graphics contexts by document address, with null as a key like any other. The lookups
 * create nothing; OpenGraphicsContext makes both the process's state and the map entry when they
 * are absent.
 */
#include "host/scene/SMxSVxClientContext.h"

#include "host/store/RSeProcess.h"

SMxSVxClientContext* SMxSVxClientContext::Get() { return RSeProcess::Current().FindState<SMxSVxClientContext>(); }

const SMxGraphicsContext* SMxSVxClientContext::GetGraphicsContext(const FWxSceneDoc* document) const {
    const auto found = contexts_.find(document);
    return found != contexts_.end() ? &found->second : nullptr;
}

SMxGraphicsContext& SMxSVxClientContext::OpenGraphicsContext(const FWxSceneDoc* document) {
    return RSeProcess::Current().State<SMxSVxClientContext>().contexts_[document];
}
