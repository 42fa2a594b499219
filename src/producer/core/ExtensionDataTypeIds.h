#pragma once

#include <string>

#include "kvx/api/UTF8String.h"
#include "kvx/extension_data/AttributeExtensionData.h"
#include "kvx/extension_data/DVExtensionDataContainer.h"
#include "kvx/extension_data/KRZCameraExtensionData.h"
#include "kvx/extension_data/LumoraExtensionData.h"
#include "kvx/extension_data/MaterialExtensionData.h"
#include "kvx/extension_data/NUVXLumoraExtensionData.h"
#include "kvx/extension_data/NUVXNodeIdExtensionData.h"
#include "kvx/extension_data/NUVXSheetMetalExtensionData.h"
#include "kvx/extension_data/NUVXUFRNotificationExtensionData.h"
#include "kvx/extension_data/PMIMarkupExtensionData.h"
#include "kvx/extension_data/VelkorPolygonMeshFaceTagExtensionData.h"
#include "kvx/extension_data/WeldmentIdentityExtensionData2.h"

// The type ids of the extension data that this producer answers, as the framework's records carry them. They are
// compared exactly, letter case included. Those of semantic PMI go by the records' own names.

inline const KVX::UTF8String kAttributeDefExtensionDataTypeId =
    KRZConsumerExtensionData::AttributeDefExtensionData::kExtensionDataTypeId;
inline const KVX::UTF8String kAttributeValueExtensionDataTypeId =
    KRZConsumerExtensionData::AttributeValueExtensionData::kExtensionDataTypeId;
inline const KVX::UTF8String kKRZCameraExtensionDataTypeId =
    KRZConsumerExtensionData::KRZCameraExtensionData::kExtensionDataTypeId;
inline const KVX::UTF8String kNUVXUFRNotificationExtensionDataTypeId =
    NuvexaExtensionData::NUVXUFRNotificationExtensionData::kExtensionDataTypeId;
inline const KVX::UTF8String kDVExtensionDataTypeId =
    VelkorDVExtensionData::DVExtensionDataContainer::kExtensionDataTypeId;
inline const KVX::UTF8String kPMIMarkupExtensionDataTypeId =
    PMIExtensionData::PMIMarkupExtensionDataContainer::kExtensionDataTypeId;
inline const KVX::UTF8String kPhysicalMaterialExtensionDataTypeId =
    MaterialExtensionData::PhysicalMaterialExtensionData2::kExtensionDataTypeId;
inline const KVX::UTF8String kLumoraPhysicalMaterial2JSONExtensionDataTypeId =
    LumoraExtensionData::LumoraPhysicalMaterial2JSONExtensionData::kExtensionDataTypeId;
inline const KVX::UTF8String kLumoraIDExtensionDataTypeId =
    LumoraExtensionData::LumoraIDExtensionData::kExtensionDataTypeId;
inline const KVX::UTF8String kLumoraVisualMaterial2JSONExtensionDataTypeId =
    LumoraExtensionData::LumoraVisualMaterial2JSONExtensionData::kExtensionDataTypeId;
inline const KVX::UTF8String kNUVXLumoraExtensionDataTypeId =
    NuvexaExtensionData::NUVXLumoraExtensionData::kExtensionDataTypeId;
inline const KVX::UTF8String kWeldmentIdentityExtensionData2TypeId =
    WeldmentExtensionData::WeldmentIdentityExtensionData2::kExtensionDataTypeId;
inline const KVX::UTF8String kNUVXNodeIdExtensionDataTypeId =
    NuvexaExtensionData::NUVXNodeIdExtensionData::kExtensionDataTypeId;
inline const KVX::UTF8String kNUVXSheetMetalExtensionDataTypeId =
    NuvexaExtensionData::NUVXSheetMetalExtensionData::kExtensionDataTypeId;
inline const KVX::UTF8String kPolygonMeshFaceTagExtensionDataTypeId =
    VelkorFileProducerExtensionData::VelkorPolygonMeshFaceTagExtensionData::kExtensionDataTypeId;

/// No extension data: a consumer lists it to get textured appearances as common render styles with textures.
inline const KVX::UTF8String kCommonTextureConsumerTypeId = "29C69632-17CA-48E2-8203-4647C74D0CEB";

/// Stands in a change key for a value that is not specified.
inline const KVX::UTF8String kUnspecifiedValueMarker = "#";

/// Selects a document's default property manager.
inline const std::wstring kSharedEmptyPropertySetName;
