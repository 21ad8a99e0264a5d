/*
 * Checks how text breaks into lines, becomes a mesh and gets its colours. One test lays text out
 * directly and compares the lines as strings; the others load a label from YAML through the
 * fixture, then read its mesh, its shown size or the triangles drawn. The mesh has four vertices a
 * character, so character n starts at vertex 4n.
 */
#include "engine/ui/label.h"

#include "engine/ui/screen_fixture.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

using LabelTest = ScreenFixture;

/// The visible characters, with "|" between the lines. An ideograph is 10 wide.
std::string Wrapped(std::string_view text, float width) {
  std::u32string shown;
  int line = 0;
  for (const PlacedCharacter& character : LayOutText(DecodeUtf8(text), {.Size = 10}, width).Characters) {
    if (character.Code == 0) continue;
    // One bar for each line passed, so an empty line leaves two bars together, as in a||b.
    for (; line < character.Line; ++line) shown += U'|';
    shown += character.Code;
  }
  return EncodeUtf8(shown);
}

TEST(TextLayoutTest, LinesBreakWhereAReaderExpects) {
  // With ideographs 10 wide, 30 holds three, yet 三 moves down with the comma, which may not begin
  // a line. A number stays whole, a malformed tag is shown as text, and width 0 still puts one
  // character on each line.
  const std::tuple<const char*, float, const char*> cases[] = {
      {"one two three", 42, "onetwo|three"},
      {"Tháp sắt vững", 30, "Tháp|sắt|vững"},
      {"000000", 20, "000|000"},
      {"一二三四五", 30, "一二三|四五"},
      {"一二三，四", 30, "一二|三，四"},
      {"一二《三》", 30, "一二|《三》"},
      {"一二1000", 35, "一二|1000"},
      {"a\r\n\r\nb", 100, "a||b"},
      {"3/1\u2060-3/15\u2060\u200B", 100, "3/1-3/15"},
      {"<color=#FF0000>一二</color>三", 30, "一二三"},
      {"<color=x>", 100, "<color=x>"},
      {"一二", 0, "一|二"},
  };
  for (const auto& [text, width, lines] : cases) EXPECT_EQ(Wrapped(text, width), lines) << text;
}

TEST_F(LabelTest, EveryCharacterHasAQuadAndTagsOnlyTint) {
  Show("  - {name: Words, style: body, size: 500, color: 0000FF80}");
  Label& label = Get<Label>("Words");
  // Unseen characters count too: 塔, space and newline are 0 to 2, the opening tag 3 to 16, ắ 17,
  // the closing tag 18 to 25 and b 26, which makes 27.
  label.SetText("塔 \n<color=FF0000>ắ</color>b");
  const WidgetMesh& mesh = label.GetMesh();
  ASSERT_EQ(mesh.size(), 4u * 27);
  EXPECT_NE(mesh[0].Position, mesh[2].Position);
  // Opposite corners coincide, so the space has a quad without area.
  EXPECT_EQ(mesh[4].Position, mesh[6].Position);
  // The tag replaces the colour but keeps the label's alpha.
  EXPECT_EQ(mesh[4 * 17].Tint, (Color{1, 0, 0, label.GetColor().a}));
  EXPECT_EQ(mesh[4 * 26].Tint, label.GetColor());
}

TEST_F(LabelTest, TextShrinksToFitDownToItsLeastSize) {
  Show("  - {name: Words, style: body, font: 50, size: [120, 60], literal: 一二三四}");
  Label& label = Get<Label>("Words");
  // Four ideographs at 30 fill the width of 120 exactly.
  EXPECT_EQ(label.ShownFontSize(), 30);
  EXPECT_FALSE(label.Overflows());
  label.SetText("一二三四五六七八");
  EXPECT_TRUE(label.Overflows());
  label.SetText("一");
  // Fitting starts again from the full size of 50, not from the last shrunken one.
  EXPECT_EQ(label.ShownFontSize(), 50);
}

class FirstCharacterOnly : public MeshEffect {
  void ModifyMesh(WidgetMesh& mesh) override { mesh.resize(4); }
};

TEST_F(LabelTest, TheOutlineFollowsTheMeshEffects) {
  Show("  - {name: Words, style: title, size: 500, literal: abc}");
  OverlayList overlay;
  const auto quadsDrawn = [&] {
    Canvas::DrawAll(overlay);
    return std::get<OverlayList::Triangles>(overlay.Items().back()).VertexCount / 4;
  };
  // Three letters and their outline copies make six quads; cut to one letter, two are left.
  EXPECT_EQ(quadsDrawn(), 6u);
  Named("Words").AddComponent<FirstCharacterOnly>();
  EXPECT_EQ(quadsDrawn(), 2u);
}

TEST_F(LabelTest, TextIsRemadeWhenTheGlyphTextureStartsAfresh) {
  Show("  - {name: Words, style: body, size: 500, literal: a}");
  const Vector2 before = Get<Label>("Words").GetMesh()[0].Uv;
  const int generation = Font::GlyphGeneration();
  // Each new code needs another large glyph, until the texture is full and the generation changes.
  for (char32_t code = U'\u9000'; Font::GlyphGeneration() == generation; ++code) Font::Get(true).Render({code, 2000});
  EXPECT_NE(Get<Label>("Words").GetMesh()[0].Uv, before);
}

}  // namespace
}  // namespace engine
