#pragma once

#include <string>

#include "kvx/api/UTF8String.h"

// The type ids of the extension data that this producer answers. They are compared exactly, letter case included.
// Those of semantic PMI belong to the framework's records.

inline const KVX::UTF8String kAttributeDefExtensionDataTypeId = "839C3C39-5A4E-467E-8913-C96358AC8D94";
inline const KVX::UTF8String kAttributeValueExtensionDataTypeId = "2CDE89F2-9622-43E5-B5C3-F18413868B4B";
inline const KVX::UTF8String kKRZCameraExtensionDataTypeId = "C183B06B-A465-454B-B3AA-E212097A4EA6";
inline const KVX::UTF8String kNUVXUFRNotificationExtensionDataTypeId = "C2F85F55-1A2F-4aae-96F5-292D2C207A67";
inline const KVX::UTF8String kDVExtensionDataTypeId = "6115547C-6766-49F6-8BE8-7D9DE4984AF4";
inline const KVX::UTF8String kPMIMarkupExtensionDataTypeId = "EF3032BD-8256-4E9E-9D17-B640EF5762B8";
inline const KVX::UTF8String kPhysicalMaterialExtensionDataTypeId = "66A95D96-E267-4B3C-940D-EFC0B536759F";
inline const KVX::UTF8String kLumoraPhysicalMaterial2JSONExtensionDataTypeId = "81FB1A80-533F-4CC5-ACBB-623B1716C9A4";
inline const KVX::UTF8String kLumoraIDExtensionDataTypeId = "8CACF4F0-4267-4C9C-A3D3-3AEA46C7718A";
inline const KVX::UTF8String kLumoraVisualMaterial2JSONExtensionDataTypeId = "6649895B-13FF-4084-A3C9-B6BC5143E05C";
inline const KVX::UTF8String kNUVXLumoraExtensionDataTypeId = "7D37DCE5-B727-4a43-8E21-5832461DE44F";
inline const KVX::UTF8String kWeldmentIdentityExtensionData2TypeId = "D98D7568-BECE-4FA7-8436-753192DD086B";
inline const KVX::UTF8String kNUVXNodeIdExtensionDataTypeId = "F05BF89C-E20A-4282-A289-E8A5AF97BAA5";
inline const KVX::UTF8String kNUVXSheetMetalExtensionDataTypeId = "5F7F5BC8-A032-4C23-8AE7-86E6E7B9A64C";
inline const KVX::UTF8String kPolygonMeshFaceTagExtensionDataTypeId = "A89072DF-A263-4F86-99C1-FAB9D33982B9";

/// No extension data: a consumer lists it to get textured appearances as common render styles with textures.
inline const KVX::UTF8String kCommonTextureConsumerTypeId = "29C69632-17CA-48E2-8203-4647C74D0CEB";

/// Stands in a change key for a value that is not specified.
inline const KVX::UTF8String kUnspecifiedValueMarker = "#";

/// Selects a document's default property manager.
inline const std::wstring kSharedEmptyPropertySetName;
