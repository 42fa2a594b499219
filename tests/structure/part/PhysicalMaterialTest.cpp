/*
 * Checks the two forms in which a part hands out its physical material: a record of eight
 * properties and the JSON document of the attached asset. The helpers produce the part anew at
 * each call, so a test can change the material between two calls and compare the results.
 */
#include <gmock/gmock.h>

#include "builders/Appearances.h"
#include "builders/Host.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "support/Graph.h"

namespace {

using KVX::Json;

class PartMaterial : public ::testing::Test {
protected:
    /// Empty when it is not specified.
    KVX::UTF8String DataKey(const KVX::UTF8String& typeId) {
        KVX::UTF8String key;
        const auto result = Produce(part_).Root<KVX::IPart>().ExtensionDataChangeKeyByTypeId(
            typeId, KVX::SnapshotVersionEnum::kVersion2, key);
        // Ties the two signals together, so that the tests can take an empty key to mean not
        // specified.
        EXPECT_EQ(KVX::IsSpecified(result), !key.IsEmpty());
        return key;
    }

    Json Data(const KVX::UTF8String& typeId) { return DataOf(Produce(part_).Root<KVX::IPart>(), typeId); }

    // Declared before part_, which is obtained from it.
    samples::Host host_;
    samples::PartBuilder& part_ = host_.NewPart(LR"(C:\work\Shaft.vkp)").AddBox({1, 1, 9});
};

TEST_F(PartMaterial, ListsTheEightPropertiesUnconvertedAndTheAssetAsJson) {
    samples::SetPhysicalMaterial(part_, L"Steel", samples::kMildSteel);

    EXPECT_EQ(Data(kPhysicalMaterialExtensionDataTypeId), Json::Parse(R"json({"name": "Steel", "properties": [
        {"type": 0, "value": 7.85, "unit": "g/cm^3"},
        {"type": 7, "value": 210,  "unit": "GPa"},
        {"type": 1, "value": 0.3,  "unit": ""},
        {"type": 4, "value": 0.48, "unit": "J/(g K)"},
        {"type": 2, "value": 12,   "unit": "micron/m/C"},
        {"type": 3, "value": 45,   "unit": "W / (m K)"},
        {"type": 6, "value": 207,  "unit": "MPa"},
        {"type": 5, "value": 345,  "unit": "MPa"}]})json"));

    // The asset's document is a string inside the data, so it needs a second parse before its
    // density can be read.
    const Json document = Json::Parse(Data(kLumoraPhysicalMaterial2JSONExtensionDataTypeId)["document"].AsString());
    EXPECT_EQ(document["materials"]["0"]["properties"]["scalars"]["density"]["values"][0].AsDouble(), 7.85);
}

TEST_F(PartMaterial, OnlyTheRecordHasAChangeKeyAndItFollowsTheValues) {
    const auto first = samples::SetPhysicalMaterial(part_, L"Steel", {.density = 7.85});
    const KVX::UTF8String key = DataKey(kPhysicalMaterialExtensionDataTypeId);
    EXPECT_NE(key, "");
    // A second run over the unchanged document must give the same key.
    EXPECT_EQ(DataKey(kPhysicalMaterialExtensionDataTypeId), key);
    EXPECT_EQ(DataKey(kLumoraPhysicalMaterial2JSONExtensionDataTypeId), "");

    // The new style keeps the name Steel and differs in density, 7.9 instead of 7.85, so a key
    // that covered just the name would stay the same.
    part_.Document().SetMaterialStyle(
        first->Database()->New<FWxMaterialStyle>(L"Steel", FWxMaterialStyle::Properties{.density = 7.9}));
    EXPECT_NE(DataKey(kPhysicalMaterialExtensionDataTypeId), key);
}

TEST_F(PartMaterial, WhatTheDocumentLacksIsNotSpecified) {
    EXPECT_TRUE(Data(kPhysicalMaterialExtensionDataTypeId).IsNull());
    EXPECT_TRUE(Data(kLumoraPhysicalMaterial2JSONExtensionDataTypeId).IsNull());
    EXPECT_EQ(DataKey(kPhysicalMaterialExtensionDataTypeId), "");

    // Dropping the asset takes away the JSON document alone; the record of properties does not
    // depend on it.
    samples::SetPhysicalMaterial(part_, L"Steel", samples::kMildSteel)->SetLumoraAsset({});
    EXPECT_FALSE(Data(kPhysicalMaterialExtensionDataTypeId).IsNull());
    EXPECT_TRUE(Data(kLumoraPhysicalMaterial2JSONExtensionDataTypeId).IsNull());
}

}  // namespace
