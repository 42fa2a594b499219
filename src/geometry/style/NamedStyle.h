#pragma once

#include <string>

#include "host/assets/GRxMaterial.h"

class FWxRenderingStyle;
class FWxSceneDoc;

/// The document's appearance called `name`. When it has none, one is added to the document from `material` under
/// `newName`, which the host chooses when it is empty. Null when neither is to be had.
FWxRenderingStyle* FindOrAddNamedStyle(FWxSceneDoc& document, const std::wstring& name, const GRxMaterial* material,
                                       const std::wstring& newName);
