#pragma once

#include "kvx/extension_data/DVExtensionDataContainer.h"

class FWxSceneDoc;

/// Adds the name of the document's master view, and each of its design views with the changes that it makes. Where a
/// view shows an occurrence in a view of that occurrence's own document, the changes of the latter join in, their paths
/// starting, like all others, at the component `componentId` that stands for `document`. Adds nothing without a
/// document or without design views.
void ExportDesignViews(FWxSceneDoc* document, const KVX::UTF8String& componentId,
                       VelkorDVExtensionData::DVExtensionDataContainer& container);
