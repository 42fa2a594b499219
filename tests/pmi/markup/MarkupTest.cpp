/*
 * Each test authors annotations on a part through builders, produces the part, and reads back the
 * markup JSON stored with the produced root. Shapes put into an annotation's display list come out
 * as polyline or text items, with the list's transform applied to their coordinates. The reading
 * helpers produce the part anew on each call, so a test can author, read, author more and read
 * again, and it keeps the result in a local when it checks several things. Some tests write an
 * identity into a coordinate, such as the height z, to tell which drawing was delivered.
 */
#include <cstddef>
#include <numbers>
#include <set>
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "builders/Placements.h"
#include "host/scene/SMxDisplayListShapes.h"
#include "host/scene/SMxDisplayListText.h"
#include "pmi/AnnotatedPart.h"
#include "producer/core/ExtensionDataTypeIds.h"

namespace {

using KVX::Json;
using ::testing::ElementsAre;
using Points = std::vector<OxGePoint3d>;

constexpr OxGeVector3d kX{1, 0, 0};
constexpr OxGeVector3d kY{0, 1, 0};
constexpr OxGeVector3d kZ{0, 0, 1};

class Markup : public AnnotatedPart {
protected:
    /// Markup does not need PMI to be switched on.
    Json Data() { return DataOf(Produce(part_).Root<KVX::IPart>(), kPMIMarkupExtensionDataTypeId); }

    /// The height of each line, markup after markup.
    static std::vector<double> Heights(samples::PartBuilder& part, const Settings& settings) {
        // The result is one flat list without borders between markups, so a line must have a
        // height of its own to be recognised.
        std::vector<double> heights;
        const Json data = DataOf(Produce(part, settings).Root<KVX::IPart>(), kPMIMarkupExtensionDataTypeId);
        for (const Json& markup : data["markups"].Items()) {
            // The first point stands for the line, as both ends are drawn at one z. An item
            // without points would make at(0) throw.
            for (const Json& item : markup["items"].Items()) heights.push_back(PointsOf(item["points"]).at(0).z);
        }
        return heights;
    }

    // Looks at the first markup alone, so the annotation under test has to be the first one added.
    std::vector<Json> Items() { return Data()["markups"][0]["items"].Items(); }
};

TEST_F(Markup, IsAnsweredOnceThePartHasAnAnnotationView) {
    // A part without an annotation view has no markup data at all, which differs from the empty
    // list expected below once a view exists.
    EXPECT_TRUE(Data().IsNull());

    part_.Document().NewSceneNode<SMxSceneNode>(samples::AnnotationView(part_));
    EXPECT_EQ(Data()["markups"].Size(), 0);
}

TEST_F(Markup, EachNodeHasAKeyTheKindOfItsClassAndItsVisibility) {
    Add<UCx3daLeaderTextNode>();
    Add<UCx3daThreadNoteNode>().Hide();
    Add<UCx3daHoleNoteNode>();
    Add<UCx3daDiaDimNode>();
    Add<UCx3daRadDimNode>();
    Add<UCx3daAngDimNode>();
    Add<UCx3daLinDimNode>();
    Add<UCx3daGDTNode>();

    Names kinds;
    std::set<std::string> keys;
    for (const Json& markup : Data()["markups"].Items()) {
        kinds.push_back(markup["kind"].Text().Str() + (markup["visible"].AsBool() ? "" : " hidden"));
        keys.insert(markup["key"].AsString());
    }

    // UCx3daLinDimNode and UCx3daGDTNode share kind 0, so the kind cannot identify a node. A
    // hidden node is still listed, with its visibility as a flag.
    EXPECT_THAT(kinds, ElementsAre("7", "5 hidden", "4", "3", "2", "1", "0", "0"));
    // A set drops duplicates, so the sizes agree only if no two markups share a key.
    EXPECT_EQ(keys.size(), kinds.size());
}

TEST_F(Markup, LinesAndFilledPolygonsAreDrawnAndAnEmptyPolygonIsNoFailure) {
    // Of these seven shapes just the first mesh and the line yield items. The line starts at x = 1
    // and the polyline at x = 0, so the second item shows which of them was drawn. The translation
    // lifts z from 0 to 5.
    Add()
        .Draw()
        .Transform(samples::Translation(0, 0, 5))
        .Add<SMxDisplayListMesh>(RSeVector<GRxPoint3f>{{0, 0, 0}, {2, 0, 0}, {0, 2, 0}})
        .Add<SMxDisplayListCircle>(OxGeCircArc3d({}, kZ, 1))
        .Add<SMxDisplayListEllipArc>(OxGeEllipArc3d({}, kX, kY, 3, 1, 0, 1))
        .Add<SMxDisplayListPolyLine>(Points{{0, 0, 0}, {1, 0, 0}})
        .Add<DUxDisplayListHotPoint>()
        .Line({1, 0, 0}, {2, 0, 0})
        .Add<SMxDisplayListMesh>(RSeVector<GRxPoint3f>{});

    const std::vector<Json> items = Items();

    ASSERT_EQ(items.size(), 2);
    EXPECT_EQ(items[0].Text(), R"({"type":"polyline","filled":true,"points":[[0,0,5],[2,0,5],[0,2,5]]})");
    EXPECT_EQ(items[1].Text(), R"({"type":"polyline","filled":false,"points":[[1,0,5],[2,0,5]]})");
}

TEST_F(Markup, AnArcIsSampledFromEndToEndWithinTenMicrons) {
    constexpr double kQuarter = std::numbers::pi / 2;
    // The arcs are a quarter from 270 to 360 degrees, one without angles that comes out as a full
    // circle, and a half that runs through 0.
    Add()
        .Draw()
        .Transform(OxGeMatrix3d::scaling(2))
        .Add<SMxDisplayListArc>(OxGeCircArc3d({}, kZ, kX, 1, 3 * kQuarter, 4 * kQuarter))
        .Add<SMxDisplayListArc>(OxGeCircArc3d({}, kZ, kX, 1))
        .Add<SMxDisplayListArc>(OxGeCircArc3d({}, kZ, kX, 1, -kQuarter, kQuarter));

    const std::vector<Json> items = Items();
    // The quarter needs 1.5708 / 0.06325 = 24.8 chords, rounded up to 25. Sampling by the unscaled
    // radius 1 would allow 0.08945 radians and give only 18, so the count also proves that the
    // scaling is taken into account.
    const Points quarter = PointsOf(items.at(0)["points"]);

    // A chord of a circle of radius 2 may span 2 * acos(1 - 0.001 / 2) = 0.06325 radians.
    ASSERT_EQ(quarter.size(), 25 + 1);
    EXPECT_EQ(quarter.front(), OxGePoint3d(0, -2, 0));
    EXPECT_EQ(quarter.back(), OxGePoint3d(2, 0, 0));
    // A full turn needs 6.2832 / 0.06325 = 99.3, hence 100 chords, and the closing point is
    // delivered as well.
    EXPECT_EQ(items.at(1)["points"].Size(), 100 + 1);
    // The half circle takes 50 chords, so index 25 is its middle, at angle 0.
    EXPECT_EQ(PointsOf(items.at(2)["points"]).at(25), OxGePoint3d(2, 0, 0)) << "through the angle 0";
}

TEST_F(Markup, ATextHasItsFontItsSizeAndItsPlace) {
    Add()
        .Draw()
        .Transform(samples::Translation(0, 0, 5) * samples::Rotation(90, kX))
        .Text(L"\u2300 25", {1, 2, 0}, kY)
        .Nested()
        .Transform(OxGeMatrix3d::scaling(3))
        .Text(L"");

    const std::vector<Json> items = Items();
    const Json& text = items.at(0);
    const Json& empty = items.at(1);

    EXPECT_EQ(text["text"].AsString(), "\u2300 25");
    EXPECT_EQ(text["font"].AsString(), "Drafting Sans");
    EXPECT_DOUBLE_EQ(text["width"].AsDouble(), 1);
    EXPECT_DOUBLE_EQ(text["height"].AsDouble(), 0.35);
    // The rotation comes first and takes (1, 2, 0) to (1, 0, 2); the translation then lifts z to
    // 7. Directions are turned but not moved, so y becomes z below.
    EXPECT_EQ(PointOf(text["position"]), OxGePoint3d(1, 0, 7));
    EXPECT_EQ(PointOf(text["direction"]), OxGePoint3d(0, 0, 1));
    // The nested list inherits the outer rotation, which turns the normal from z to -y. Its own
    // scaling by 3 leaves the normal at unit length.
    EXPECT_EQ(PointOf(empty["normal"]), OxGePoint3d(0, -1, 0));
    EXPECT_EQ(empty["width"].AsDouble(), 0);
    EXPECT_EQ(empty["height"].AsDouble(), 0);
}

TEST_F(Markup, DrawsEachNodeAsTheHostHasRedrawnItWhateverTheSwitchAndTheRunsBefore) {
    const Settings off;
    const Settings on = WithPmi();
    const Settings structure{.filter = {.pmiAndViews = true, .structureOnly = true}};
    // The line is first drawn at the given height and redrawn one higher, so a delivered height
    // tells which of the two drawings was used.
    const auto redrawn = [](const samples::AnnotationBuilder& annotation, double height) {
        annotation.Draw().Line({0, 0, height}, {1, 0, height});
        annotation.Redraw().Line({0, 0, height + 1}, {1, 0, height + 1});
    };
    const auto author = [&](samples::PartBuilder& part) {
        // A composite at the top of the view is drawn from the list it had, in every run.
        const auto composite = samples::AddAnnotation<UCx3daCompositeNode>(part);
        composite.Draw().Line({0, 0, 10}, {1, 0, 10});
        redrawn(samples::AddAnnotation(part, DUx3daType::kWeldSymbol, composite.Node()), 20);
        composite.Redraw().Line({0, 0, 12}, {1, 0, 12});
        redrawn(samples::AddAnnotation(part), 0);
        const auto text = samples::AddAnnotation<UCx3daTextNode>(part);
        redrawn(text, 2);
        redrawn(samples::AddAnnotation(part, DUx3daType::kNote, text.Node()), 4);
    };
    // The composite stays at 10 and its child at 20, while the other two come redrawn: 0 becomes 1
    // and 2 becomes 3. The note beneath the text node, at 4 or 5, adds no line.
    const std::vector<double> expected{10, 20, 1, 3};

    int documents = 0;
    for (const auto& runs : {std::vector{off, on, off}, {structure, off}, {on, off}}) {
        // Each sequence begins with a document that the host has not redrawn yet.
        auto& part = host_.NewPart(LR"(C:\work\Redrawn)" + std::to_wstring(++documents) + L".vkp").AddBox({1, 1, 1});
        author(part);
        // All runs of a sequence share one document, so whatever a run leaves behind in it meets
        // the next run, which must still give the same heights.
        for (std::size_t run = 0; run < runs.size(); ++run) {
            EXPECT_EQ(Heights(part, runs[run]), expected) << "document " << documents << ", run " << run;
        }
    }
}

TEST_F(Markup, ATextWithoutAStyleFailsItWhereverTheTextStands) {
    const auto list = Add().Draw();
    // The number one past kTextStyleNumber names no style here. The drawable lines beside the
    // text, nested and outside, do not save the data.
    list.Nested().Add<SMxDisplayListText>(L"?", OxGePoint3d(), kX, samples::kTextStyleNumber + 1).Line({}, {1, 0, 0});
    list.Line({}, {1, 0, 0});
    EXPECT_TRUE(Data().IsNull()) << "without any text style";

    // The first annotation is still in the part, so its unresolved style takes the data away for
    // this drawable text too.
    Add().Draw().Text(L"Fine");
    EXPECT_TRUE(Data().IsNull()) << "with another text style";
}

}  // namespace
