#pragma once

#include <optional>

#include "kvx/api/ExtensionDataContent.h"
#include "kvx/api/IsValueSpecifiedEnum.h"
#include "kvx/api/SnapshotVersionEnum.h"
#include "kvx/extension_data/MaterialExtensionData.h"

class FWxMaterialStyle;
class FWxSceneDoc;

/// What a part is made of. Every answer is not specified for a document without a material, and without a document.
class PhysicalMaterial {
public:
    /// Takes the name and the properties as they are now.
    explicit PhysicalMaterial(const FWxSceneDoc* document);

    KVX::IsValueSpecifiedEnum Record(KVX::ExtensionDataContent& content) const;
    KVX::IsValueSpecifiedEnum RecordChangeKey(KVX::SnapshotVersionEnum version, KVX::UTF8String& key) const;

    /// The material's physical asset, read from the document at every request.
    KVX::IsValueSpecifiedEnum AssetJson(KVX::ExtensionDataContent& content) const;

private:
    void InitPhysicalMaterial(const FWxMaterialStyle& material);

    const FWxSceneDoc* document_;
    std::optional<MaterialExtensionData::PhysicalMaterialExtensionData2> record_;
};
