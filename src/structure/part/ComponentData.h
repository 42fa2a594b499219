#pragma once

#include <optional>

#include "kvx/api/ExtensionDataContent.h"
#include "kvx/api/UTF8String.h"
#include "kvx/api/UnitTypeEnum.h"

class FWxSceneDoc;

// The extension data that parts and assemblies have alike.

/// The design views of the document, with paths that start at the assembly object `assemblyId`.
std::optional<KVX::ExtensionDataContent> DesignViewData(FWxSceneDoc* document, const KVX::UTF8String& assemblyId);

/// The viewer's attribute values; nothing when file properties are not exported, or when there is no value. Area and
/// volume are those of the document's own bodies, so a component that holds others leaves them out with `withMass`.
std::optional<KVX::ExtensionDataContent> AttributeValueData(const FWxSceneDoc* document, KVX::UnitTypeEnum lengthUnit,
                                                            bool withMass);
