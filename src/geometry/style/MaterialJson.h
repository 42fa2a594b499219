#pragma once

#include "host/assets/FBxLumoraAssetPtr.h"
#include "host/assets/FWxLumoraStyleBase.h"
#include "kvx/api/ExtensionDataContent.h"
#include "kvx/api/IsValueSpecifiedEnum.h"
#include "kvx/extension_data/LumoraExtensionData.h"

/// Fills `data` with the asset's JSON document and the files that it names. False, with `data` untouched, for a null
/// asset and for one that cannot be written.
bool FillVisualMaterialJson(const FBxLumoraAssetPtr& asset, LumoraExtensionData::Lumora2JSONExtensionData& data);

/// Answers a request for the asset of an appearance or a physical material with `record`, filled. Not specified for a
/// null style, and where the record cannot be filled.
KVX::IsValueSpecifiedEnum SpecifyMaterialJson(const FWxLumoraStyleBase* style,
                                              LumoraExtensionData::Lumora2JSONExtensionData&& record,
                                              KVX::ExtensionDataContent& content);
