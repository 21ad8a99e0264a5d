/// Rows, columns and grids, and rectangles that fit their content.
#pragma once

#include <vector>

#include "engine/ui/layout/edges.h"
#include "engine/ui/widget.h"

namespace engine {

/// Layout is redone only where something changed, before the frame is drawn or hit.
class Layout {
 public:
  /// Brings every active rectangle up to date now.
  static void Flush();
  /// The same, after a change that layout cannot notice, such as to a field of a layout at this object.
  static void RebuildNow(SceneObject* object);

  /// The rectangle's size, widgets or children changed.
  static void MarkDirty(RectTransform& rect);
  /// Only the length that its content prefers changed.
  static void MarkContentDirty(RectTransform& rect);
  /// How many times a tree of layouts has been worked out so far.
  static int Rebuilds();
};

/// Places the active children that have a rectangle.
class LayoutGroup : public Widget {
 public:
  Edges Padding;
  Alignment Align = Alignment::Center;

  static void Describe(Type<LayoutGroup>& type);

  std::vector<RectTransform*> Items() const;
  virtual void Arrange(int axis) = 0;

 protected:
  Rect Room() const { return Padding.Inside(Transform().LocalRect()); }
};

/// Children keep their own sizes, but for those with a `LayoutItem`'s `Flex` and for `Stretch`.
class LineLayout : public LayoutGroup {
 public:
  float Spacing = 0;
  /// Children fill the layout's breadth: a column's width, a row's height.
  bool Stretch = false;

  static void Describe(Type<LineLayout>& type);

  std::optional<float> PreferredLength(int axis) override;
  void Arrange(int axis) override;

 private:
  virtual int MainAxis() const = 0;
  void ArrangeAlong();
  void ArrangeAcross();
  /// What the spacing and the children that do not flex take.
  float FixedLength(const std::vector<RectTransform*>& items) const;
};

/// Left to right.
class RowLayout : public LineLayout {
  int MainAxis() const override { return 0; }
};

/// Top to bottom.
class ColumnLayout : public LineLayout {
  int MainAxis() const override { return 1; }
};

/// Equal cells in reading order.
class GridLayout : public LayoutGroup {
 public:
  Vector2 CellSize{100};
  Vector2 Spacing{0};
  /// 0 means as many as fit.
  int Columns = 0;
  /// The rows share the grid's height, whatever that of `CellSize`.
  bool Stretch = false;

  static void Describe(Type<GridLayout>& type);

  std::optional<float> PreferredLength(int axis) override;
  void Arrange(int axis) override;

 private:
  int ColumnCount() const;
  Vector2 BlockSize(int itemCount) const;
};

/// How the parent's layout treats this object.
class LayoutItem : public Widget {
 public:
  bool Ignore = false;
  /// Its share of the room that is left over in a row or column.
  float Flex = 0;

  static void Describe(Type<LayoutItem>& type);
};

/// Sizes the rectangle to its object's label or layout, growing from the pivot.
class ContentFit : public Widget {
 public:
  bool Width = false;
  bool Height = false;
  Vector2 Min{0};
  Vector2 Max{1e6f};

  static void Describe(Type<ContentFit>& type);

  void Fit(int axis);
};

}  // namespace engine
