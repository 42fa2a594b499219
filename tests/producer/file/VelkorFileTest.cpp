#include <chrono>
#include <numbers>
#include <stdexcept>
#include <utility>

#include <gmock/gmock.h>

#include "builders/DesignViewBuilder.h"
#include "builders/FileBuilder.h"
#include "builders/Host.h"
#include "builders/Properties.h"
#include "builders/Window.h"
#include "kvx/api/StringUtil.h"
#include "producer/core/ExtensionDataTypeIds.h"
#include "support/Graph.h"

namespace {

using namespace samples;
using namespace std::chrono_literals;
using KVX::Json;
using Version = KVX::SnapshotVersionEnum;

constexpr const wchar_t* kGear = LR"(C:\work\Gear.v2.vkp)";

TEST(VelkorFile, TheRootIsNamedAndDatedByItsFile) {
    Host host;
    auto& gear = host.NewPart(kGear);
    gear.SetLengthUnit(RDxUnitSimple::EType::kInch);
    FileBuilder(gear).WrittenAt(Date(2024y / 2 / 29, 23h + 59min + 58s + 999ms));

    const Graph graph = Produce(gear);
    KVX::IFile& file = graph.RootFile();

    EXPECT_EQ(file.Id(), "GEAR.V2.VKP");
    EXPECT_EQ(file.Label(), u"Gear.v2");
    EXPECT_TRUE(file.IsRoot());
    KVX::UTF16String path;
    EXPECT_EQ(file.FilePath(path), KVX::kSpecified);
    EXPECT_EQ(path.ToWide(), kGear);
    KVX::Time time;
    EXPECT_EQ(file.ModificationTime(time), KVX::kSpecified);
    EXPECT_EQ(time.ToString(), "2024-02-29T23:59:58Z");
    KVX::UnitTypeEnum unit{};
    EXPECT_EQ(file.DisplayLengthUnit(unit), KVX::kSpecified);
    EXPECT_EQ(unit, KVX::UnitTypeEnum::kInch);
    EXPECT_THAT([&] { file.ChildId(1); }, testing::ThrowsMessage<std::out_of_range>("invalid vector<T> subscript"));
}

TEST(VelkorFile, AnUnsavedDocumentGoesByItsNameAndNoTimeIsMadeUp) {
    Host host;
    auto& broken = host.NewPart(kGear);
    FileBuilder(broken).WrittenAt({.dwHighDateTime = 0x80000000});
    KVX::Time time;
    EXPECT_EQ(Produce(broken).RootFile().ModificationTime(time), KVX::kNotSpecified);

    const Graph graph = Produce(host.NewPart(L"Part1"));
    KVX::UTF16String path;
    EXPECT_EQ(graph.RootFile().FilePath(path), KVX::kSpecified);
    EXPECT_EQ(path, u"Part1");
    EXPECT_EQ(graph.RootFile().ModificationTime(time), KVX::kNotSpecified);
}

TEST(VelkorFile, WithoutADocumentTheNotificationIsSpecifiedButEmpty) {
    Host host;
    Options options;
    VelkorProducer producer(nullptr, &options);
    producer.BeginProcess({}, nullptr, nullptr);
    auto& file = dynamic_cast<KVX::IFile&>(*producer.Load(producer.RootObjectId().Id()));

    KVX::UTF16String path;
    EXPECT_EQ(file.FilePath(path), KVX::kNotSpecified);
    KVX::ExtensionDataContent content("stale", "stale");
    EXPECT_EQ(file.ExtensionDataByTypeId(kNUVXUFRNotificationExtensionDataTypeId, content), KVX::kSpecified);
    EXPECT_EQ(content.Data(), "");
    KVX::UTF8String key;
    EXPECT_EQ(file.ExtensionDataChangeKeyByTypeId(kNUVXUFRNotificationExtensionDataTypeId, Version::kVersion2, key),
              KVX::kNotSpecified);
    EXPECT_EQ(file.ExtensionDataByTypeId(kKRZCameraExtensionDataTypeId, content), KVX::kNotSpecified);
}

TEST(VelkorFile, ComponentFilesStayApartAndCarryNoData) {
    Host host;
    auto& bolt = host.NewPart(LR"(C:\a\Bolt.vkp)");
    auto& copy = host.NewPart(LR"(C:\b\Bolt.vkp)");
    for (FWxSceneDoc* document : {&bolt.Document(), &copy.Document()}) document->GetRSeDb().SetGuid({});
    FileBuilder(bolt).WrittenAt(Date(2020y / 1 / 2)).Notify({L"Mass", L"1"});
    OpenWindow(bolt, {});
    auto& frame = host.NewAssembly(LR"(C:\a\Frame.vka)").Place(bolt).Place(copy).Place(bolt);

    const Graph graph = Produce(frame, {.on = {&Options::SetProduceFileForComponent}});

    EXPECT_THAT(graph.Ids<KVX::IFile>(),
                testing::ElementsAre("FRAME.VKA", "BOLT.VKP@{00000000-0000-0000-0000-000000000000}@VELKOR_FILE",
                                     "BOLT.VKP@{00000000-0000-0000-0000-000000000000}~2@VELKOR_FILE"));
    auto& file = graph.Find<KVX::IFile>(u"Bolt");
    EXPECT_FALSE(file.IsRoot());
    KVX::Time time;
    EXPECT_EQ(file.ModificationTime(time), KVX::kSpecified);
    KVX::ExtensionDataContent content;
    for (const auto& typeId :
         {kAttributeDefExtensionDataTypeId, kNUVXUFRNotificationExtensionDataTypeId, kKRZCameraExtensionDataTypeId}) {
        EXPECT_EQ(file.ExtensionDataByTypeId(typeId, content), KVX::kNotSpecified) << typeId;
    }
}

TEST(VelkorFile, TheNotificationHoldsTheFileAndItsActiveStatesAsTheRunFoundThem) {
    Host host;
    auto& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");
    const Occurrence lid = frame.Add(host.NewPart(kGear));
    const FileBuilder file(frame);
    file.Notify({L"Mass", L"4"}).Notify({L"Geometry", L"7"});
    file.NotifyOfView(L"Inside", {L"Visibility", L"2"}).NotifyOfView(L"Idle", {L"Visibility", L"9"});
    file.NotifyOfRepresentation(L"Open", {L"Position", L"3"}).NotifyOfRepresentation(L"Shut", {L"Position", L"9"});
    const Json fields = Json::Parse(R"([{"name":"Mass","value":"4"},{"name":"Geometry","value":"7"}])");
    EXPECT_EQ(DataOf(Produce(frame).RootFile(), kNUVXUFRNotificationExtensionDataTypeId),
              Json::Object({{"fields", fields}}));

    const auto inside = DesignViewBuilder(frame, L"Inside").Activate().View();
    frame.Move(L"Open", {lid}, Translation(0, 0, 5));
    const Graph graph = Produce(frame);
    file.Notify({L"Late", L"1"});

    const Json data = DataOf(graph.RootFile(), kNUVXUFRNotificationExtensionDataTypeId);
    EXPECT_EQ(data["fields"], fields);
    EXPECT_EQ(data["activeDV"], Json::Object({{"name", "Inside"},
                                              {"id", inside->GetUFRxState()->StateID().GetName()},
                                              {"fields", Json::Parse(R"([{"name":"Visibility","value":"2"}])")}}));
    EXPECT_EQ(data["activePR"], Json::Object({{"name", "Open"},
                                              {"id", frame.Document().GetAssembly()->GetActivePRId().GetName()},
                                              {"fields", Json::Parse(R"([{"name":"Position","value":"3"}])")}}));
    EXPECT_TRUE(DataOf(graph.RootFile(), "C2F85F55-1A2F-4AAE-96F5-292D2C207A67").IsNull());
}

TEST(VelkorFile, TheCameraIsThatOfTheWindowAtEachRequest) {
    Host host;
    FWxSceneDoc& gear = host.NewPart(kGear);
    gear.SetViewOrientation({{0, 0, 1}, {0, 1, 0}});
    const Graph graph = Produce(gear);
    const auto camera = [&] { return DataOf(graph.RootFile(), kKRZCameraExtensionDataTypeId); };

    GRxWorldCamera window{.eye = {1, 2, 7}, .target = {1, 2, 3}, .up = {1, 0, 0}, .fieldWidth = 12, .fieldHeight = 8};
    OpenWindow(gear, window);
    EXPECT_EQ(camera().Text(), R"({"unit":13,"worldUp":[0,0,1],"worldFront":[0,1,0],"up":[1,0,0],"position":[1,2,7],)"
                               R"("target":[1,2,3],"aspectRatio":1.5,"projection":1,"orthoHeight":8})");

    window.projection = GRxWorldCamera::Projection::kPerspective;
    OpenWindow(gear, window);
    EXPECT_EQ(camera()["projection"].AsInt(), 0);
    EXPECT_NEAR(camera()["fieldOfView"].AsDouble(), std::numbers::pi / 2, 1e-6);
    EXPECT_FALSE(camera().Has("orthoHeight"));
}

TEST(VelkorFile, ThereIsNoCameraWhileAnyLinkToItIsMissing) {
    using Scene = void (*)(FWxSceneDoc&);
    const std::pair<const char*, Scene> cases[]{
        {"no window", [](FWxSceneDoc& doc) { SMxSVxClientContext::OpenGraphicsContext(&doc).SetCamera({}); }},
        {"no graphics", [](FWxSceneDoc& doc) { doc.OpenView(); }},
        {"no context",
         [](FWxSceneDoc& doc) {
             doc.OpenView();
             SMxSVxClientContext::OpenGraphicsContext(nullptr).SetCamera({});
         }},
        {"no camera",
         [](FWxSceneDoc& doc) {
             doc.OpenView();
             SMxSVxClientContext::OpenGraphicsContext(&doc);
         }},
    };
    for (const auto& [name, author] : cases) {
        Host host;
        auto& gear = host.NewPart(kGear);
        author(gear);
        EXPECT_TRUE(DataOf(Produce(gear).RootFile(), kKRZCameraExtensionDataTypeId).IsNull()) << name;
    }
}

TEST(VelkorFile, TheChangeKeyIsTheHashOfItsPiecesAndOfTheRequestedNotification) {
    using KVX::StringUtil::AStringToSHA1;
    Host host;
    auto& gear = host.NewPart(kGear);
    gear.Document().GetRSeDb().SetGuid({});
    const KVX::UTF8String pieces =
        "##14"
        "1"
        "GEAR.V2.VKP@{00000000-0000-0000-0000-000000000000}"
        "14";
    EXPECT_EQ(ChangeKeyOf(Produce(gear).RootFile(), Version::kVersion2), AStringToSHA1("gear.v2.vkp" + pieces));
    EXPECT_EQ(ChangeKeyOf(Produce(gear).RootFile(), Version::kVersion3), AStringToSHA1("gear.v2" + pieces));

    const Settings notified{.typeIds = {kNUVXUFRNotificationExtensionDataTypeId}};
    const KVX::UTF8String before = ChangeKeyOf(Produce(gear, notified).RootFile());
    FileBuilder(gear).Notify({L"Mass", L"4"});
    const Graph graph = Produce(gear, notified);
    EXPECT_NE(ChangeKeyOf(graph.RootFile()), before);

    KVX::UTF8String dataKey;
    graph.RootFile().ExtensionDataChangeKeyByTypeId(notified.typeIds.At(0), Version::kVersion1, dataKey);
    KVX::UTF8String key;
    EXPECT_EQ(graph.RootFile().ChangeKey(Version::kVersion1, key), KVX::kNotSpecified);
    EXPECT_EQ(key, AStringToSHA1(dataKey));
}

}  // namespace
