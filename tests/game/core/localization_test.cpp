/// The text table: reading it, looking texts up, changing language, and checking it.
#include "game/core/text/localization.h"

#include <gmock/gmock.h>

#include "engine/platform/preferences.h"
#include "engine/scene/loop.h"
#include "engine/ui/label.h"
#include "game/core/text/byte_reader.h"
#include "game/core/text/text_check.h"
#include "game/core/text/ui_localize.h"
#include "support/support.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Optional;

// CN comes first in the header, which makes it the language that missing texts fall back to.
void UseTexts(const std::string& rows) { support::AddAsset("texts/Localization.csv", "KEY,CN,EN,VN\n" + rows); }

TEST(ByteReader, ReadsQuotedCellsAndLineBreaks) {
  // Covers doubled quotes, a typed \n turned into a line break, a skipped blank line, and a quoted
  // cell that spans lines. A quote inside an unquoted cell is plain text, the empty cell after the
  // last comma is dropped, and an unclosed quote yields no row.
  ByteReader reader("a,\"b, \"\"c\"\"\",,d\\ne\r\n\r\n\"two\n\nlines\",5\" gun,\n\"never closed");
  EXPECT_THAT(reader.ReadCSV(), Optional(ElementsAre("a", "b, \"c\"", "", "d\ne")));
  EXPECT_THAT(reader.ReadCSV(), Optional(ElementsAre("two\n\nlines", "5\" gun")));
  EXPECT_FALSE(reader.ReadCSV());

  // Splits at the first equals sign, trims both sides, and leaves out comments and keys with an
  // empty value.
  EXPECT_THAT(ByteReader("// a = b\n sum = 1=1\\n2 \nempty=\n").ReadDictionary(),
              ElementsAre(testing::Pair("sum", "1=1\n2")));
}

TEST(Localization, FallsBackToTheFirstLanguageAndThenTheKey) {
  Log::Capture log;
  // The second Hi wins and is logged. Short ends after its CN text, so EN falls back to it, and
  // the row without a key is skipped.
  UseTexts("Hi,旧,old,cũ\nHi,你好,Hello {0},Chào\nShort,短\n,skipped\n");
  ASSERT_TRUE(Localization::SetLanguage("EN"));
  EXPECT_TRUE(log.Contains("Localization key 'Hi' is already present"));
  EXPECT_EQ(Localization::Format("Hi", 7), "Hello 7");
  EXPECT_EQ(Localization::Get("Short"), "短");
  EXPECT_EQ(Localization::Get("Unknown"), "Unknown");
  EXPECT_EQ(Localization::Get(""), "");

  // Merging matches columns by name: EN is filled in, CN stays, VN remains empty, and the new FR
  // is added at the end.
  Localization::LoadCSV("KEY,FR,EN\nShort,court,short\n", true);
  EXPECT_THAT(Localization::dictionary().at("Short"), ElementsAre("短", "short", "", "court"));
  Localization::ReplaceKey("Short", "brief");
  EXPECT_EQ(Localization::Get("Short"), "brief");
}

TEST(Localization, AnUnknownLanguageKeepsTheTableAndTheOldLanguage) {
  UseTexts("Hi,你好,Hello,Chào\n");
  Preferences::Instance().SetString(LanguageUtil::KeyOfLanguage, "VN");
  EXPECT_EQ(Localization::language(), "VN");
  // The refusal must leave both the table in use and the stored preference as they were, or the
  // next start would ask for a language that does not exist.
  EXPECT_FALSE(Localization::SetLanguage("Klingon"));
  EXPECT_EQ(Localization::Get("Hi"), "Chào");
  EXPECT_EQ(Preferences::Instance().GetString("Language"), "VN");
}

TEST(Localization, TheLanguageChosenAtBootCarriesOverToTheFullTable) {
  UseTexts("Hi,你好,Hello,Chào\n");
  support::AddAsset("packaged/LocalizationUpdate.csv", "KEY,CN,EN,VN\nWait,等,Waiting,Chờ\n");
  // Selects the small packaged table, which has no Hi, so the key itself comes back.
  Localization::IsUpdate = true;
  Localization::SetLanguage("EN");
  EXPECT_EQ(Localization::Get("Wait"), "Waiting");
  EXPECT_EQ(Localization::Get("Hi"), "Hi");
  Localization::IsUpdate = false;
  // The switch back takes effect at the next lookup, still in EN, without another SetLanguage.
  EXPECT_EQ(Localization::Get("Hi"), "Hello");
}

TEST(UILocalize, FollowsTheLanguageAndCatchesUpWhenShownAgain) {
  UseTexts("Hi,你好,Hello,Chào\n");
  Localization::SetLanguage("EN");
  const auto object = support::Spawn("{Label: {Text: Hi}, UILocalize: {}}");
  const auto label = object->GetComponent<Label>();
  // UILocalize has no key here and takes the label's first text, Hi, as its key. It needs a frame
  // to start before the text can change.
  Loop::RunFrames(1);
  EXPECT_EQ(label->Text(), "Hello");
  Localization::SetLanguage("VN");
  EXPECT_EQ(label->Text(), "Chào");

  // While inactive the label misses the change of language and must catch up on being shown.
  object->SetActive(false);
  Localization::SetLanguage("CN");
  object->SetActive(true);
  EXPECT_EQ(label->Text(), "你好");
}

TEST(TextCheck, ReportsEachKindOfMistake) {
  // Fine is correct: the order, repetition and number format of its slots may differ between
  // languages. The others fail once each: an empty VN text, a character without a glyph, and {1}
  // where the first language has {0}.
  UseTexts(
      "Fine,{0}和{1},{1:F1} and {0},{0} và\\n{1}\nGap,缺,Gap,\nOdd,怪,\U000E0FFF,Lạ\nSlot,{0}级,Level {1},Cấp {0}\n");
  EXPECT_THAT(CheckTextTable(), ElementsAre(HasSubstr("Gap (VN) is missing"), HasSubstr("Odd (EN) has no glyph"),
                                            HasSubstr("Slot (EN) has other {n} slots")));

  // B is inactive, yet its wrong key must be found, since hidden parts of a screen may be shown
  // later.
  const auto screen = support::Spawn(
      "children: [{name: A, UILocalize: {key: Fine}}, {name: B, active: false, UILocalize: {key: Typo}}]");
  EXPECT_THAT(CheckTextKeys(*screen), ElementsAre(HasSubstr("B: no text has the key Typo")));
}

TEST(TextCheck, TheShippedTextsAreSound) { EXPECT_THAT(CheckTextTable(), testing::IsEmpty()); }

}  // namespace
}  // namespace game
