#pragma once

#include "kvx/extension_data/PMIMarkupExtensionData.h"

class FWxSceneDoc;

/// Adds one markup for each annotation that stands directly in the document's annotation view, hidden ones too. Lines,
/// arcs, filled polygons and texts are drawn; other items are not. False for a document that has never been annotated,
/// and when a text has no style.
bool ExportAnnotationMarkups(FWxSceneDoc* document, PMIExtensionData::PMIMarkupExtensionDataContainer& container);
