#pragma once

#include <optional>

#include "kvx/api/ExtensionDataContent.h"

class FWxSceneDoc;

/// The camera of the window that shows the document, as it is now. Nothing without a document, a window or graphics.
std::optional<KVX::ExtensionDataContent> ReadViewerCamera(const FWxSceneDoc* document);
