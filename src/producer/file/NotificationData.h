#pragma once

#include "kvx/extension_data/NUVXUFRNotificationExtensionData.h"

class FWxSceneDoc;

/// The notification fields of the document's file, of its active design view and of its active positional
/// representation. What the document lacks is left out.
NuvexaExtensionData::NUVXUFRNotificationExtensionData ReadNotificationData(FWxSceneDoc& document);
