#pragma once

#include "host/store/RSeRef.h"
#include "kvx/api/UnitTypeEnum.h"
#include "kvx/extension_data/AttributeExtensionData.h"

class FWxSceneDoc;

/// Adds those of the document's properties that have a text, then the component's area and volume in `lengthUnit`.
/// The latter are left out for an empty handle and for a unit that the viewer does not know; a null document adds
/// nothing.
void AddFilePropertyAttributes(const FWxSceneDoc* document, const RSeRefBase& component, KVX::UnitTypeEnum lengthUnit,
                               KRZConsumerExtensionData::AttributeValueExtensionData& values);
