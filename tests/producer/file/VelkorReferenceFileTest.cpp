/*
 * Builds documents that refer to other files, produces each with only the file structure exported
 * and compares the ids of the resulting tree. An id joins the upper-case file names from the root
 * down with "|", so one expected list checks presence, nesting and order together.
 */
#include <chrono>

#include <gmock/gmock.h>

#include "builders/FileBuilder.h"
#include "builders/Host.h"
#include "builders/Properties.h"
#include "host/store/UTxFileTimes.h"
#include "support/Graph.h"

namespace {

using namespace samples;
using namespace std::chrono_literals;
using testing::ElementsAre;

Graph FileTree(FWxSceneDoc& document) { return Produce(document, {.on = {&Options::SetExportIFileOnly}}); }

TEST(ReferenceFiles, ModelsComeFirstAndOncePerPlaceThatRefersToThem) {
    Host host;
    auto& bolt = host.NewPart(LR"(C:\work\Bolt.vkp)").AddBox({1, 1, 4});
    auto& lid = host.NewAssembly(LR"(C:\work\Lid.vka)").Place(bolt);
    auto& frame = host.NewAssembly(LR"(C:\work\Frame.vka)");
    // The embedded image and the kPlurimo attachment are not expected in the tree. The CSV is, and
    // it follows the models although it is attached before they are placed.
    FileBuilder(frame)
        .Attach(LR"(C:\work\logo.png)", UFRxRep::NonRSeKind::kEmbedded)
        .Attach(L"C:/work/Längen.csv")
        .Attach(LR"(C:\work\shared.plu)", UFRxRep::NonRSeKind::kPlurimo);
    frame.Place(lid).Place(bolt).Place(bolt).AddMissing(LR"(C:\work\Lost.vkp)");
    // The path differs from the attached one in case and slashes, so the time below is found only
    // if both spellings count as one file.
    UTxUtil::SetLastWriteFileTime(LR"(c:\work\längen.csv)", Date(2021y / 12 / 31));

    const Graph graph = FileTree(frame);

    // Bolt is listed under Lid and again under Frame, yet only once for Frame's two placements.
    EXPECT_THAT(graph.Ids(), ElementsAre("FRAME.VKA", "FRAME.VKA|LID.VKA", "FRAME.VKA|LID.VKA|BOLT.VKP",
                                         "FRAME.VKA|BOLT.VKP", "FRAME.VKA|LÄNGEN.CSV"));
    EXPECT_THAT(Graph::LabelsOf(graph.Children(graph.RootFile())),
                ElementsAre(R"(C:\work\Lid.vka)", R"(C:\work\Bolt.vkp)", "C:/work/Längen.csv"));
    for (KVX::IFile* file : graph.All<KVX::IFile>()) {
        EXPECT_EQ(file->IsRoot(), file == &graph.RootFile());
        EXPECT_EQ(ChangeKeyOf(*file), "");
    }
    KVX::Time time;
    EXPECT_EQ(graph.Find<KVX::IFile>(u"C:/work/Längen.csv").ModificationTime(time), KVX::kSpecified);
    EXPECT_EQ(time.ToString(), "2021-12-31T00:00:00Z");
}

TEST(ReferenceFiles, ALocalDocumentIsListedAsTheFileThatItFollows) {
    Host host;
    auto& linked = host.NewPart(LR"(C:\work\Frame.vka\Motor.vkp)");
    linked.Document().MakeLocal(LR"(C:\vendor\motor.step)");
    FileBuilder(linked).Attach(LR"(C:\vendor\motor.pdf)");
    auto& converted = host.NewPart(LR"(C:\work\Frame.vka\Pump.vkp)");
    converted.Document().MakeLocal(L"");
    FileBuilder(converted).Attach(LR"(C:\vendor\pump.pdf)");
    auto& frame = host.NewAssembly(LR"(C:\work\Frame.vka)").Place(converted).Place(linked);

    // Motor goes by the file given to MakeLocal, not by its path inside Frame.vka. Pump is placed
    // first, but neither it nor its attachment is listed.
    EXPECT_THAT(FileTree(frame).Ids(),
                ElementsAre("FRAME.VKA", "FRAME.VKA|MOTOR.STEP", "FRAME.VKA|MOTOR.STEP|MOTOR.PDF"));
}

TEST(ReferenceFiles, ADocumentOnTheChainIsListedButNotEnteredAgain) {
    Host host;
    auto& a = host.NewPart(LR"(C:\work\A.vkp)");
    auto& b = host.NewPart(LR"(C:\work\B.vkp)");
    auto& top = host.NewPart(LR"(C:\work\T.vkp)");
    FileBuilder(a).ReferTo(b).Attach(LR"(C:\work\a.txt)");
    FileBuilder(b).ReferTo(a);
    FileBuilder(top).ReferTo(a).ReferTo(b).ReferTo(top);

    // Only the chain above a file stops the descent, not a record of earlier visits: T|A|B|A ends
    // there because A is already above it, while under T|B the same A is entered again and lists B
    // and A.TXT.
    EXPECT_THAT(FileTree(top).Ids(), ElementsAre("T.VKP", "T.VKP|A.VKP", "T.VKP|A.VKP|B.VKP", "T.VKP|A.VKP|B.VKP|A.VKP",
                                                 "T.VKP|A.VKP|A.TXT", "T.VKP|B.VKP", "T.VKP|B.VKP|A.VKP",
                                                 "T.VKP|B.VKP|A.VKP|B.VKP", "T.VKP|B.VKP|A.VKP|A.TXT", "T.VKP|T.VKP"));
}

TEST(ReferenceFiles, FilesOfOneNameFromDifferentFoldersAreBothKept) {
    Host host;
    auto& first = host.NewPart(LR"(C:\a\Bolt.vkp)");
    auto& second = host.NewPart(LR"(C:\b\bolt.vkp)");
    FileBuilder(second).Attach(LR"(C:\b\bolt.txt)");
    auto& frame = host.NewAssembly(LR"(C:\a\Frame.vka)").Place(first).Place(second);

    const Graph graph = FileTree(frame);

    // The names clash once they are upper-cased, so the second gets "~2", and its attachment
    // builds on that suffixed id.
    EXPECT_THAT(graph.Ids(), ElementsAre("FRAME.VKA", "FRAME.VKA|BOLT.VKP", "FRAME.VKA|BOLT.VKP~2",
                                         "FRAME.VKA|BOLT.VKP~2|BOLT.TXT"));
    EXPECT_EQ(graph.Load("FRAME.VKA|BOLT.VKP~2").Label(), uR"(C:\b\bolt.vkp)");
}

TEST(ReferenceFiles, AnUnsavedDocumentStandsAlone) {
    Host host;
    // The assembly's name has no folder. The placed Bolt has one and is still left out.
    auto& frame = host.NewAssembly(L"Assembly1").Place(host.NewPart(LR"(C:\work\Bolt.vkp)"));
    EXPECT_THAT(FileTree(frame).Ids(), ElementsAre("ASSEMBLY1"));
}

}  // namespace
