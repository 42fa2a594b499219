#include <gtest/gtest.h>

#include "builders/Host.h"
#include "host/document/UFRxRep.h"
#include "producer/core/DocumentIds.h"

namespace {

using namespace samples;

TEST(DocumentIds, TheFileGuidIsInRegistryFormAndLeavesTheFileClosed) {
    Host host;
    FWxSceneDoc& gear = host.NewPart(LR"(C:\work\Gear.vkp)");
    gear.GetRSeDb().SetGuid({0xA1B2C3D, 0xE, 0xF0, {1, 2, 3, 4, 5, 6, 7, 0xAB}});

    KVX::UTF8String guid;
    EXPECT_TRUE(GetDocumentFileGuid(&gear, guid));
    EXPECT_EQ(guid, "{0A1B2C3D-000E-00F0-0102-0304050607AB}");
    EXPECT_FALSE(gear.GetUFRxRep()->IsOpen());
}

TEST(DocumentIds, ADocumentWithoutAFileHasNeitherGuidNorRevision) {
    Host host;
    for (const FWxSceneDoc* document : {static_cast<FWxSceneDoc*>(&host.NewPart(L"Part1").Document()), {}}) {
        KVX::UTF8String out = "untouched";
        EXPECT_FALSE(GetDocumentFileGuid(document, out));
        EXPECT_FALSE(GetGeometryRevisionId(document, out));
        EXPECT_EQ(out, "untouched");
    }
}

TEST(DocumentIds, TheGeometryRevisionFollowsTheShapeAndNothingElse) {
    const auto revisionOf = [](const OxGePoint3d& corner, const wchar_t* bodyName) {
        Host host;
        PartBuilder& part = host.NewPart(LR"(C:\work\Gear.vkp)");
        part.AddSolid(bodyName, Box({1, 2, 3}, corner));
        KVX::UTF8String revision;
        EXPECT_TRUE(GetGeometryRevisionId(&part.Document(), revision));
        return revision;
    };
    EXPECT_EQ(revisionOf({}, L"Hub"), revisionOf({}, L"Renamed"));
    EXPECT_NE(revisionOf({}, L"Hub"), revisionOf({0, 0, 1e-9}, L"Hub"));
}

}  // namespace
