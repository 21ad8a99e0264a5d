/*
 * Sizes and places rectangles in nested layouts. A change queues the outermost layout around it in
 * `waiting`, and m_AwaitsLayout keeps that root from being queued twice. Flush, run in the layout
 * phase or through RebuildNow, works the queue off. For each axis, a rebuild first fits rectangles
 * to their content from the leaves up, then lets groups arrange their items from the root down.
 */
#include "engine/ui/layout/layout.h"

#include <algorithm>

#include "engine/scene/loop.h"
#include "engine/ui/canvas.h"

namespace engine {
namespace {

const Registered<RowLayout, ColumnLayout, GridLayout, LayoutItem, ContentFit> kTypes;
const FrameSystem kLayout(Phase::Layout, &Layout::Flush);

std::vector<Handle<RectTransform>> waiting;
int rebuilds = 0;

template <class T>
T* EnabledWidget(const RectTransform& rect) {
  for (Widget* widget : rect.Widgets()) {
    if (T* match = dynamic_cast<T*>(widget)) return match;
  }
  return nullptr;
}

float FlexOf(const RectTransform& rect) {
  const LayoutItem* item = EnabledWidget<LayoutItem>(rect);
  return item ? item->Flex : 0;
}

bool IsIgnored(const RectTransform& rect) {
  const LayoutItem* item = EnabledWidget<LayoutItem>(rect);
  return item && item->Ignore;
}

/// The outermost of the unbroken chain of layouts around a rectangle; the rectangle itself when there is none.
RectTransform& RootOf(RectTransform& rect) {
  const SceneObject* parent = rect.Owner()->Parent();
  RectTransform* parentRect = parent ? parent->GetComponent<RectTransform>() : nullptr;
  // An ignored rectangle ends the chain and becomes its own root, since the parent's layout does
  // not touch it.
  return parentRect && EnabledWidget<LayoutGroup>(*parentRect) && !IsIgnored(rect) ? RootOf(*parentRect) : rect;
}

void FitFromLeaves(RectTransform& rect, int axis) {
  if (const LayoutGroup* group = EnabledWidget<LayoutGroup>(rect)) {
    // Items come first because a group's preferred length is summed from their current sizes.
    for (RectTransform* item : group->Items()) FitFromLeaves(*item, axis);
  }
  if (ContentFit* fit = EnabledWidget<ContentFit>(rect)) fit->Fit(axis);
}

void ArrangeFromRoot(RectTransform& rect, int axis) {
  LayoutGroup* group = EnabledWidget<LayoutGroup>(rect);
  if (!group) return;
  // The parent goes first, as it may set the length of an item within which that item's own
  // children are then placed.
  group->Arrange(axis);
  for (RectTransform* item : group->Items()) ArrangeFromRoot(*item, axis);
}

/// Widths first, because the height of text and of a grid depends on them.
void Rebuild(RectTransform& root) {
  ++rebuilds;
  for (const int axis : {0, 1}) {
    FitFromLeaves(root, axis);
    ArrangeFromRoot(root, axis);
  }
}

}  // namespace

void Layout::Flush() {
  constexpr int kMaxRounds = 16;  // A rebuild may resize layouts further down; a circular set-up must still end.
  Canvas::FitAll();
  // Roots still waiting after the last round stay queued for the next Flush.
  for (int round = 0; round < kMaxRounds && !waiting.empty(); ++round) {
    // Taking the list out first lets a rebuild queue further roots for the next round without
    // changing the list being walked.
    for (const Handle<RectTransform>& root : std::exchange(waiting, {})) {
      if (!root) continue;
      if (root->Owner()->IsActive()) Rebuild(*root);
      // Cleared after the rebuild, so that changes made by it do not queue the same root again,
      // and cleared for inactive roots too, which could otherwise never be queued later.
      root->m_AwaitsLayout = false;
    }
  }
}

void Layout::RebuildNow(SceneObject* object) {
  // Everything that waits is rebuilt, not just this object; with a null object the call is a plain
  // Flush.
  if (RectTransform* rect = object ? object->GetComponent<RectTransform>() : nullptr) MarkDirty(*rect);
  Flush();
}

void Layout::MarkDirty(RectTransform& rect) {
  if (!rect.Owner()->IsActive()) return;
  RectTransform& root = RootOf(rect);
  // A root with neither a group nor a fit has nothing to rebuild.
  if (root.m_AwaitsLayout || !(EnabledWidget<LayoutGroup>(root) || EnabledWidget<ContentFit>(root))) return;
  root.m_AwaitsLayout = true;
  waiting.push_back(&root);
}

void Layout::MarkContentDirty(RectTransform& rect) {
  // New content can change a size only through a ContentFit, so other rectangles are left alone.
  if (EnabledWidget<ContentFit>(rect)) MarkDirty(rect);
}

int Layout::Rebuilds() { return rebuilds; }

void LayoutGroup::Describe(Type<LayoutGroup>& type) {
  type.Field("Padding", &LayoutGroup::Padding);
  type.Field("Align", &LayoutGroup::Align);
}

std::vector<RectTransform*> LayoutGroup::Items() const {
  std::vector<RectTransform*> items;
  for (const SceneObject* child : Owner()->Children()) {
    RectTransform* rect = child->IsActiveSelf() ? child->GetComponent<RectTransform>() : nullptr;
    if (rect && !IsIgnored(*rect)) items.push_back(rect);
  }
  return items;
}

void LineLayout::Describe(Type<LineLayout>& type) {
  type.Base<LayoutGroup>();
  type.Field("Spacing", &LineLayout::Spacing);
  type.Field("Stretch", &LineLayout::Stretch);
}

std::optional<float> LineLayout::PreferredLength(int axis) {
  if (axis == MainAxis()) return FixedLength(Items()) + Padding.Total()[axis];
  // Across the line the broadest item counts; along it, lengths and spacing add up.
  float breadth = 0;
  for (RectTransform* item : Items()) breadth = std::max(breadth, item->Size()[axis]);
  return breadth + Padding.Total()[axis];
}

void LineLayout::Arrange(int axis) { axis == MainAxis() ? ArrangeAlong() : ArrangeAcross(); }

void LineLayout::ArrangeAlong() {
  const int axis = MainAxis();
  std::vector<RectTransform*> items = Items();
  if (axis == 1) std::ranges::reverse(items);  // They are placed from the lower edge.
  float totalFlex = 0;
  for (const RectTransform* item : items) totalFlex += FlexOf(*item);
  const float spare = Room().Size()[axis] - FixedLength(items);
  // With 200 spare and flexes of 1 and 3, nothing is unclaimed and the items get 50 and 150.
  // Without flex all 200 is unclaimed and the alignment shifts the row. When spare is negative,
  // flexible items get 0 and the alignment spreads the excess.
  const float unclaimed = totalFlex > 0 ? std::min(spare, 0.0f) : spare;
  float edge = Room().Min[axis] + unclaimed * PointOf(Align)[axis];
  for (RectTransform* item : items) {
    if (const float flex = FlexOf(*item); flex > 0) item->SetLength(axis, (spare - unclaimed) * flex / totalFlex);
    item->SetLowerEdge(axis, edge);
    edge += item->Size()[axis] + Spacing;
  }
}

void LineLayout::ArrangeAcross() {
  const int axis = 1 - MainAxis();
  const Rect room = Room();
  for (RectTransform* item : Items()) {
    // Stretching comes first because the position below depends on the item's new size.
    if (Stretch) item->SetLength(axis, room.Size()[axis]);
    item->SetLowerEdge(axis, room.Min[axis] + (room.Size() - item->Size())[axis] * PointOf(Align)[axis]);
  }
}

float LineLayout::FixedLength(const std::vector<RectTransform*>& items) const {
  // The empty case is separate because size() - 1 is unsigned and would wrap around. Flexible
  // items add no length here, but their spacing counts.
  float length = items.empty() ? 0 : Spacing * (items.size() - 1);
  for (RectTransform* item : items) {
    if (FlexOf(*item) <= 0) length += item->Size()[MainAxis()];
  }
  return length;
}

void GridLayout::Describe(Type<GridLayout>& type) {
  type.Base<LayoutGroup>();
  type.Field("CellSize", &GridLayout::CellSize);
  type.Field("Spacing", &GridLayout::Spacing);
  type.Field("Columns", &GridLayout::Columns);
  type.Field("Stretch", &GridLayout::Stretch);
}

std::optional<float> GridLayout::PreferredLength(int axis) {
  return BlockSize(static_cast<int>(Items().size()))[axis] + Padding.Total()[axis];
}

void GridLayout::Arrange(int axis) {
  const std::vector<RectTransform*> items = Items();
  const int count = static_cast<int>(items.size());
  const int columns = ColumnCount();
  Vector2 block = BlockSize(count);
  Vector2 cell = CellSize;
  if (const int rows = (count + columns - 1) / columns; Stretch && rows > 0) {
    // Stretch shares the spare height among the rows: two rows of 50 with a spacing of 10 fill
    // 110, so in a room of 210 each grows by 50 to 100. An empty grid has no rows and skips the
    // division.
    cell.y += (Room().Height() - block.y) / static_cast<float>(rows);
    block.y = Room().Height();
  }
  const Vector2 blockCorner = Room().Min + (Room().Size() - block) * PointOf(Align);
  // The lower left corner of the top row's first cell; later rows step down from it. With 3
  // columns, index 4 lands in column 1, one row down.
  const Vector2 firstCorner = blockCorner + Vector2(0, block.y - cell.y);
  for (int index = 0; index < count; ++index) {
    const Vector2 corner = firstCorner + Vector2(index % columns, -(index / columns)) * (cell + Spacing);
    items[index]->SetLength(axis, cell[axis]);
    items[index]->SetLowerEdge(axis, corner[axis]);
  }
}

int GridLayout::ColumnCount() const {
  constexpr float kSlack = 0.01f;
  if (Columns > 0) return Columns;
  // A row has one gap fewer than cells, hence the extra spacing: a width of 320 with cells of 100
  // and gaps of 10 gives 330.01 / 110, so 3 columns. The slack keeps rounding from losing the last
  // one.
  return std::max(1, ToInt((Room().Width() + Spacing.x + kSlack) / (CellSize.x + Spacing.x)));
}

Vector2 GridLayout::BlockSize(int itemCount) const {
  // Without this, zero items would mean zero columns and a division by zero below.
  if (itemCount == 0) return {0, 0};
  // A single unfilled row counts just the columns in use, so alignment places the visible cells.
  const int columns = std::min(ColumnCount(), itemCount);
  return Vector2(columns, (itemCount + columns - 1) / columns) * (CellSize + Spacing) - Spacing;
}

void LayoutItem::Describe(Type<LayoutItem>& type) {
  type.Field("Ignore", &LayoutItem::Ignore);
  type.Field("Flex", &LayoutItem::Flex);
}

void ContentFit::Describe(Type<ContentFit>& type) {
  type.Field("Width", &ContentFit::Width);
  type.Field("Height", &ContentFit::Height);
  type.Field("Min", &ContentFit::Min);
  type.Field("Max", &ContentFit::Max);
}

void ContentFit::Fit(int axis) {
  if (!(axis == 0 ? Width : Height)) return;
  float length = 0;
  // The largest wish among the object's widgets wins, and a widget without one counts as 0. Min
  // and Max then bound the result.
  for (Widget* widget : Transform().Widgets()) length = std::max(length, widget->PreferredLength(axis).value_or(0));
  Transform().SetLength(axis, Clamp(length, Min[axis], Max[axis]));
}

}  // namespace engine
