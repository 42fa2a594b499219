#pragma once

#include "kvx/extension_data/DVExtensionDataContainer.h"

class FWxSceneDoc;

/// Adds the name of the document's master view, and each of its design views with the changes that it makes. Where a
/// view shows an occurrence in a view of that occurrence's own document, the changes of the latter join in, coloured by
/// the styles of that document. Every path starts at the assembly object `assemblyId`, and ends before an occurrence
/// that was not delivered. Always true: a document without design views, like none at all, adds nothing.
bool ExportDesignViews(FWxSceneDoc* document, VelkorDVExtensionData::DVExtensionDataContainer* container,
                       const KVX::UTF8String& assemblyId);
