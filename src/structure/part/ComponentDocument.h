#pragma once

#include "kvx/api/UTF16String.h"
#include "kvx/api/UTF8String.h"
#include "kvx/api/UnitTypeEnum.h"

class FWxSceneDoc;

// The steps of making a part or an assembly that concern the run as a whole.

/// A new component's id, from its file name and its file's GUID. The run finds it by `name` from then on.
KVX::UTF8String EnsureId(const FWxSceneDoc* document, const KVX::UTF16String& name);

/// The file name without its extension, or the next running number when labels are obfuscated.
KVX::UTF16String MakeComponentLabel(const KVX::UTF16String& name);

/// Tells the run of the length unit, for the viewer's attributes, and of the document's material assets, for styles.
void AnnounceComponentDocument(const FWxSceneDoc* document, KVX::UnitTypeEnum lengthUnit);
