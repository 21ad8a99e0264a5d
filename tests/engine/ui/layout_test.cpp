/*
 * Checks where rectangles end up, and how much work it takes to put them there. Each test
 * describes its widgets in YAML, lets the fixture run a frame, and compares screen bounds,
 * positions or mesh areas with figures worked out by hand. Bounds are in pixels with y pointing
 * up, on a screen of 1080 by 1920. Changes made afterwards need a frame or a Layout::Flush before
 * bounds are read again.
 */
#include "engine/ui/layout/layout.h"

#include "engine/assets/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/screen_fixture.h"

namespace engine {
namespace {

using LayoutTest = ScreenFixture;

TEST_F(LayoutTest, KeysPlaceRectanglesInAnyOrderAndFollowTheScreen) {
  Show(R"(
  - {name: Middle, at: [10, 20], size: [200, 100]}
  - {name: Corner, margin: 24, size: 100, anchor: top-right}
  - {name: Strip, height: 80, margin: [10, 0, 30, 40], anchor: bottom-stretch}
  - {name: Sheet, anchor: stretch, margin: [1, 2, 3, 4], pivot: top-left, children: [{name: Dot, anchor: bottom, size: 10}]}
)");
  // The screen's centre (540, 960) moved by (10, 20) gives (550, 980), the middle of a 200 by 100
  // box.
  EXPECT_EQ(BoundsOf("Middle"), (Rect{{450, 930}, {650, 1030}}));
  EXPECT_EQ(BoundsOf("Corner"), (Rect{{956, 1796}, {1056, 1896}}));
  // Margins run left, top, right, bottom: the strip spans 10 to 1080 - 30 = 1050, and 40 to 40 +
  // 80 = 120.
  EXPECT_EQ(BoundsOf("Strip"), (Rect{{10, 40}, {1050, 120}}));
  EXPECT_EQ(BoundsOf("Sheet"), (Rect{{1, 4}, {1077, 1918}}));

  Display::SetSize(540, 1260);
  Loop::RunFrames(1);
  // Half the width halves the scale: the margin of 24 becomes 12 pixels and the size of 100
  // becomes 50, so the right edge is at 540 - 12 = 528.
  EXPECT_EQ(BoundsOf("Corner"), (Rect{{478, 1198}, {528, 1248}}));
  EXPECT_EQ(BoundsOf("Dot"), (Rect{{267, 2}, {272, 7}}));
}

TEST_F(LayoutTest, AnchoredAndLocalPositionsFollowEachOther) {
  Show(R"(
  - {name: Box, size: 400, children: [{name: Dot, anchor: top-left, at: [10, -10], size: 20}]}
  - {name: Other, size: 800}
)");
  RectTransform& dot = Get<RectTransform>("Dot");
  dot.Owner()->SetLocalPosition({-100, 100, 0});
  // The top-left corner of Box lies at (-200, 200) from its centre, so (-100, 100) is (100, -100)
  // from that anchor.
  EXPECT_EQ(dot.AnchoredPosition(), Vector2(100, -100));
  Get<RectTransform>("Box").SetSizeDelta({600, 600});
  // The corner moves out to (-300, 300) and the anchored position holds, so the local one changes.
  EXPECT_EQ(dot.Owner()->LocalPosition(), Vector3(-200, 200, 0));

  dot.Owner()->SetParent(&Named("Other"), Keep::LocalPose);
  // Even with Keep::LocalPose the anchored position is what lasts: the corner of Other is (-400,
  // 400), plus (100, -100).
  EXPECT_EQ(dot.Owner()->LocalPosition(), Vector3(-300, 300, 0));
  dot.SetOffsetMax({150, 0});
  // Moving the upper right offset leaves the lower left one in place, so the size becomes 150 -
  // 100 by 0 + 120.
  EXPECT_EQ(dot.OffsetMin(), Vector2(100, -120));
  EXPECT_EQ(dot.Size(), Vector2(50, 120));
}

TEST_F(LayoutTest, ARowSharesOutItsRoomAndSkipsInactiveChildrenOnly) {
  Show(R"(
  - name: Row
    anchor: bottom-left
    size: [500, 100]
    row: 10
    padding: 20
    children: [{name: A, size: [100, 40]}, {name: B, size: 50, scale: 0}, {name: C, flex: 1, height: 60}]
)");
  EXPECT_EQ(BoundsOf("A"), (Rect{{20, 30}, {120, 70}}));
  // B has scale 0 but still takes its 50 and a gap, so C starts at 20 + 100 + 10 + 50 + 10 = 190
  // and flexes to the padding at 480.
  EXPECT_EQ(BoundsOf("C"), (Rect{{190, 20}, {480, 80}}));
  Named("B").SetActive(false);
  Layout::Flush();
  // Once inactive, B gives up both its width and its gap, 60 in all.
  EXPECT_EQ(BoundsOf("C"), (Rect{{130, 20}, {480, 80}}));
}

TEST_F(LayoutTest, NestedFittingGrowsWithWrappedTextAndGridRows) {
  Show(R"(
  - name: Page
    anchor: top-left
    width: 330
    column: 0
    fit: height
    ColumnLayout: {Stretch: true}
    children:
      - {name: Words, style: body, wrap: true, fit: height, Label: {Size: 100, LineHeight: 1}, literal: 一二三}
      - {name: Grid, fit: height, align: top-left, GridLayout: {CellSize: 100, Spacing: 10}, children: [{name: Cell, size: 1}]}
)");
  // Three ideographs of 100 fit a width of 330 on one line, and the single cell adds another 100.
  EXPECT_EQ(BoundsOf("Page").Height(), 200);
  Get<Label>("Words").SetText("一二三四");
  // The copies get names of their own so that BoundsOf can find them.
  for (int i = 0; i < 3; ++i) Instantiate(Named("Cell"), &Named("Grid"))->SetName(ToText(i));
  Layout::Flush();
  // Four ideographs need two lines, 200. Three columns take 320 of the 330, so four cells make two
  // rows, 100 + 10 + 100 = 210.
  EXPECT_EQ(BoundsOf("Page").Height(), 410);
  // The original cell comes first, so copy 1 is third in the upper row and copy 2 begins the lower
  // one. The cell size replaces their own size of 1.
  EXPECT_EQ(BoundsOf("1"), (Rect{{220, 1620}, {320, 1720}}));
  EXPECT_EQ(BoundsOf("2"), (Rect{{0, 1510}, {100, 1610}}));
}

TEST_F(LayoutTest, AStretchedGridSharesItsHeightAmongItsRows) {
  Show(R"(
  - anchor: bottom-left
    size: [100, 610]
    GridLayout: {CellSize: 100, Spacing: 10, Stretch: true}
    children: [{name: Upper, size: 1}, {name: Lower, size: 1}]
)");
  // Without the gap, 610 leaves 600 for two rows, 300 each instead of the cell size of 100.
  EXPECT_EQ(BoundsOf("Upper"), (Rect{{0, 310}, {100, 610}}));
  EXPECT_EQ(BoundsOf("Lower"), (Rect{{0, 0}, {100, 300}}));
}

TEST_F(LayoutTest, AnUnchangedInterfaceRebuildsNothing) {
  Show(R"(
  - use: List
    children: [{find: Content, children: [{use: PriceButton, children: [{find: Amount, literal: "12"}]}, {use: InputField}]}]
)");
  OverlayList overlay;
  const auto work = [&] {
    Loop::RunFrames(2);
    Canvas::DrawAll(overlay);
    return std::tuple(Layout::Rebuilds(), Label::TextsLaidOut(), Graphic::MeshesBuilt());
  };
  // The first call lets the new interface settle; equal tuples later mean that the three counters
  // stayed where they were.
  const auto settled = work();
  // Setting the same text and moving the whole list must both cost nothing.
  Get<Label>("Amount").SetText("12");
  Named("List").SetLocalPosition({5, 5, 0});
  EXPECT_EQ(work(), settled);
  Get<Label>("Amount").SetText("13");
  // Shows that the counters do react, without which the equality above would prove little.
  EXPECT_NE(work(), settled);
}

TEST_F(LayoutTest, ImagesKeepTheirCornersAndFillByArea) {
  Show(R"(
  - {name: Sliced, image: ui_panel, size: [400, 200]}
  - {name: Bar, image: plain, size: [400, 20], Image: {FillAmount: 0.25}}
  - {name: Dial, image: plain, size: 100, Image: {Fill: Clockwise, FillAmount: 0.625}}
)");
  const auto areaOf = [&](std::string_view name) {
    const WidgetMesh& mesh = Get<Image>(name).GetMesh();
    float area = 0;
    for (std::size_t i = 0; i < mesh.size(); i += 4) {
      const Vector2 a = mesh[i + 2].Position - mesh[i].Position, b = mesh[i + 3].Position - mesh[i + 1].Position;
      // Half the cross product of a quad's diagonals is its area, whichever way its corners run.
      area += std::abs(a.x * b.y - a.y * b.x) / 2;
    }
    return area;
  };
  // The outer corner is (-200, -100), so the border keeps its 28 units both ways, however large
  // the image.
  EXPECT_EQ(Get<Image>("Sliced").GetMesh()[1].Position, Vector2(-172, -72));
  EXPECT_EQ(areaOf("Sliced"), 80000);
  EXPECT_EQ(areaOf("Bar"), 2000);
  // 0.625 of a turn is 225 degrees, five of the square's eight equal triangles of 1250. The cut is
  // trigonometric, hence the tolerance.
  EXPECT_NEAR(areaOf("Dial"), 6250, 0.1f);
  // A fill that is not a number counts as empty and must not reach the vertices.
  Get<Image>("Bar").SetFillAmount(NAN);
  EXPECT_EQ(areaOf("Bar"), 0);
}

}  // namespace
}  // namespace engine
