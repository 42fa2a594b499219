#pragma once

#include "host/document/FWxSceneDoc.h"
#include "host/scene/SMxSVxClientContext.h"

namespace samples {

/// Shows the document in a window that looks through `camera`.
inline void OpenWindow(FWxSceneDoc& document, const GRxWorldCamera& camera) {
    document.OpenView();
    SMxSVxClientContext::OpenGraphicsContext(&document).SetCamera(camera);
}

}  // namespace samples
