/*
 * Checks how modifier codes and plain text are taken out of formatted text. Both extractors get a
 * document, a text and the index of its base font, and their results are read after Extract has
 * succeeded. Characters count as symbols only where the text switches to the symbol font, so the
 * cases vary the fonts around the same characters.
 */
#include <string>
#include <vector>

#include <gmock/gmock.h>

#include "builders/FormattedText.h"
#include "builders/Host.h"
#include "host/store/RSeSegment.h"
#include "pmi/text/BetweenModifierExtractor.h"
#include "pmi/text/DimensionModifierExtractor.h"
#include "pmi/text/SymbolFont.h"

namespace {

using enum PMI3DAExtensionData::MeasureModifierType2Enum;
using Codes = std::vector<PMI3DAExtensionData::MeasureModifierType2Enum>;
using samples::InFont;
using samples::Symbols;
using testing::ElementsAre;

struct TextExtraction : testing::Test {
    Codes ModifiersOf(const std::wstring& text, FWxFontIndex baseFont = FWxFontTable::kStandardFont) {
        DimensionModifierExtractor extractor(&document, text, baseFont);
        EXPECT_TRUE(extractor.Extract());
        return extractor.Codes();
    }

    std::vector<std::wstring> PlainTextOf(const std::wstring& text) {
        BetweenModifierExtractor extractor(&document, text, FWxFontTable::kStandardFont);
        EXPECT_TRUE(extractor.Extract());
        return extractor.TextFragments();
    }

    samples::Host host;
    // Refers to a part that the host owns, so it has to be declared after the host.
    FWxSceneDoc& document = host.NewPart(L"Plate.vkp");
};

TEST(SymbolFont, NamesCompareWithoutCaseAndFileExtension) {
    // Case and the .ttf ending are ignored; other names are ordered, with the empty one first.
    for (const wchar_t* name : {L"ZEGDT.ttf", L"zegdt", L"ZeGdt.TTF"}) EXPECT_EQ(CompareFontNames(name, L"ZEGDT"), 0);
    EXPECT_EQ(CompareFontNames(L"ZEGDT2", L"ZEGDT"), 1);
    EXPECT_EQ(CompareFontNames(L"", L"ZEGDT"), -1);
}

TEST_F(TextExtraction, ModifiersComeFromTheSymbolFontOnly) {
    // ACS is one symbol of three characters, so AC alone gives nothing. Unknown characters are
    // skipped, tags and stacked text are not scanned, and an unknown font index gives no codes
    // instead of a failure.
    const struct {
        std::wstring text;
        Codes codes;
    } cases[] = {
        {Symbols(document, L"ACSo#"), {kAnyCrossSection, kSquare, kBetween}},
        {Symbols(document, L"AC"), {}},
        {Symbols(document, L"a@b\r\n?"), {kFreeState, kStatistical}},
        {L"o" + InFont(document, {.face = L"zegdt.ttf"}, L"?") + L"@", {kStatistical}},
        {InFont(document, {.face = L"Serif"}, L"o#"), {}},
        {Symbols(document, L"<ACS><Stack>o</Stack>"), {}},
        {L"<Font 99>o</Font>", {}},
        {L"", {}},
    };
    for (const auto& [text, codes] : cases) EXPECT_EQ(ModifiersOf(text), codes) << testing::PrintToString(text);
}

TEST_F(TextExtraction, TextInTheFaceOfTheBaseFontIsNeverScanned) {
    const FWxFontIndex symbolFont = document.GetFontTable().FindOrAdd({.face = L"ZEGDT"});

    // The bold font is a different entry in the table, but its face is that of the base font, and
    // the face decides.
    EXPECT_EQ(ModifiersOf(L"o" + InFont(document, {.face = L"ZEGDT", .bold = true}, L"#"), symbolFont), Codes());
}

TEST_F(TextExtraction, ANoteComesApartIntoBetweenSymbolsAndPlainText) {
    // The o in the symbol font is neither a between symbol nor plain text and disappears, while
    // the line break and the tab separate fragments.
    BetweenModifierExtractor extractor(&document, L"X" + Symbols(document, L"o#") + L"Y\r\nZ\t1",
                                       FWxFontTable::kStandardFont);

    ASSERT_TRUE(extractor.Extract());
    EXPECT_THAT(extractor.Codes(), ElementsAre(kBetween));
    EXPECT_THAT(extractor.TextFragments(), ElementsAre(L"X", L"Y", L"Z", L"1"));
}

TEST_F(TextExtraction, OnlyTheFirstKindOfNoteTagBecomesAPlaceholder) {
    // "First" refers to the kind, not the position: the punch tag leads the text but stays in it,
    // and the bend tags are cut out.
    const std::wstring text = L"<PunchNote/>a<BendNote/>b<BendNote/>";
    EXPECT_THAT(PlainTextOf(text), ElementsAre(L"<PunchNote/>a", L"b"));

    // Without an editable segment the tags are left as they are, and extraction still succeeds.
    RSe::TransientSegment().SetEditable(false);
    EXPECT_THAT(PlainTextOf(text), ElementsAre(text));
}

TEST_F(TextExtraction, FailsWithoutADocument) {
    BetweenModifierExtractor extractor(nullptr, L"X", FWxFontTable::kStandardFont);

    EXPECT_FALSE(extractor.Extract());
    EXPECT_TRUE(extractor.TextFragments().empty());
}

}  // namespace
