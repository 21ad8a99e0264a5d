/// The short keys with which templates lay out the interface; docs/interface.md lists them.
#include <array>

#include "engine/assets/template.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

// Shares of the parent's rectangle from its bottom left. On an axis where Min and Max are equal
// the size is fixed; elsewhere it stretches with the parent.
struct NamedAnchors {
  std::string_view Name;
  Vector2 Min, Max;
};

/// The nine points come first, in the order of `Alignment`.
constexpr std::array<NamedAnchors, 16> kAnchors = {{
    {"top-left", {0, 1}, {0, 1}},
    {"top", {0.5f, 1}, {0.5f, 1}},
    {"top-right", {1, 1}, {1, 1}},
    {"left", {0, 0.5f}, {0, 0.5f}},
    {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
    {"right", {1, 0.5f}, {1, 0.5f}},
    {"bottom-left", {0, 0}, {0, 0}},
    {"bottom", {0.5f, 0}, {0.5f, 0}},
    {"bottom-right", {1, 0}, {1, 0}},
    {"stretch", {0, 0}, {1, 1}},
    {"stretch-x", {0, 0.5f}, {1, 0.5f}},
    {"stretch-y", {0.5f, 0}, {0.5f, 1}},
    {"top-stretch", {0, 1}, {1, 1}},
    {"bottom-stretch", {0, 0}, {1, 0}},
    {"left-stretch", {0, 0}, {0, 1}},
    {"right-stretch", {1, 0}, {1, 1}},
}};

// Returns the entry in the table itself, not a copy, because ReadAlign() takes its index from its
// address.
const NamedAnchors& AnchorsNamed(const Data& name) {
  const auto found = std::ranges::find(kAnchors, name.AsText(), &NamedAnchors::Name);
  if (found == kAnchors.end()) name.Fail(Format("'{0}' is no anchor", name.AsText()));
  return *found;
}

RectTransform& RectOf(SceneObject& object) { return *object.GetOrAddComponent<RectTransform>(); }

bool Stretches(const RectTransform& rect, int axis) { return rect.AnchorMin()[axis] != rect.AnchorMax()[axis]; }

/// `fixed` on the axes that do not stretch, `stretched` on those that do.
Vector2 ByAxis(const RectTransform& rect, Vector2 fixed, Vector2 stretched) {
  // With anchor "stretch-x", fixed (300, 40) and stretched (0, 0) give (0, 40).
  return {Stretches(rect, 0) ? stretched.x : fixed.x, Stretches(rect, 1) ? stretched.y : fixed.y};
}

// For keys that adjust a component which must already be there. The dereference relies on Fail()
// not returning.
template <class T>
T& Needed(const SceneObject& object, const Data& value) {
  T* component = object.GetComponent<T>();
  if (!component) value.Fail(Format("the object has no {0}", ShortTypeName(typeid(T))));
  return *component;
}

// The structure half of a key: it only makes the component, which the key's second entry fills in
// later. The rectangle comes first, so that the component is added to an object that has one.
template <class T>
void Add(SceneObject& object, const Data&, const Reader&) {
  RectOf(object);
  object.GetOrAddComponent<T>();
}

// A list gives min x, min y, max x and max y with a centred pivot; a name puts the pivot midway
// between its anchors, so "top-stretch" gets (0.5, 1).
void ReadAnchor(SceneObject& object, const Data& value, const Reader&) {
  const Vector4 box = value.IsList() ? FromData<Vector4>(value) : Vector4(AnchorsNamed(value).Min, AnchorsNamed(value).Max);
  const Vector2 min(box.x, box.y), max(box.z, box.w);
  RectTransform& rect = RectOf(object);
  rect.SetAnchors(min, max);
  rect.SetPivot(value.IsList() ? Vector2(0.5f) : (min + max) / 2.0f);
  // Must follow SetAnchors(), since ByAxis() looks at the new anchors. Stretching axes take
  // exactly the length between the anchors, and fixed ones keep their size.
  rect.SetSizeDelta(ByAxis(rect, rect.SizeDelta(), {0, 0}));
}

// On a fixed axis the anchored position stays and the rectangle shifts around it. On a stretching
// axis the lower offset read beforehand is restored, so the rectangle stays and only its pivot
// moves.
void ReadPivot(SceneObject& object, const Data& value, const Reader&) {
  RectTransform& rect = RectOf(object);
  const Vector2 min = rect.OffsetMin();
  const Vector2 pivot = value.IsList() ? FromData<Vector2>(value) : AnchorsNamed(value).Min;
  rect.SetPivot(pivot);
  rect.SetAnchoredPosition(ByAxis(rect, rect.AnchoredPosition(), min + rect.SizeDelta() * pivot));
}

// Has no effect on a stretching axis, where the margin sets the position.
void ReadAt(SceneObject& object, const Data& value, const Reader&) {
  RectTransform& rect = RectOf(object);
  rect.SetAnchoredPosition(ByAxis(rect, FromData<Vector2>(value), rect.AnchoredPosition()));
}

// Under "top-stretch", a size of (300, 40) only sets the height, since the width follows the
// parent.
void ReadSize(SceneObject& object, const Data& value, const Reader&) {
  RectTransform& rect = RectOf(object);
  rect.SetSizeDelta(ByAxis(rect, FromData<Vector2>(value), rect.SizeDelta()));
}

template <int Axis>
void ReadLength(SceneObject& object, const Data& value, const Reader&) {
  RectTransform& rect = RectOf(object);
  Vector2 size = rect.SizeDelta();
  size[Axis] = value.AsFloat();
  rect.SetSizeDelta(ByAxis(rect, size, rect.SizeDelta()));
}

// On a fixed axis a margin counts only when both anchors lie on the parent's edge at that side,
// and zero leaves the position alone. On a stretching axis both sides count.
void ReadMargin(SceneObject& object, const Data& value, const Reader&) {
  RectTransform& rect = RectOf(object);
  const Edges margin = FromData<Edges>(value);
  Vector2 position = rect.AnchoredPosition();
  for (const int axis : {0, 1}) {
    if (rect.AnchorMax()[axis] == 0 && margin.Min[axis] != 0) position[axis] = margin.Min[axis];
    // The upper side is measured inwards, hence the minus: "top-right" with 20 all round gives -20
    // on both axes.
    if (rect.AnchorMin()[axis] == 1 && margin.Max[axis] != 0) position[axis] = -margin.Max[axis];
  }
  rect.SetSizeDelta(ByAxis(rect, rect.SizeDelta(), -margin.Total()));
  // Margins of 10 and 30 with pivot 0.5 give a size delta of -40 and a position of -10, so the
  // offsets come out as 10 and -30.
  rect.SetAnchoredPosition(ByAxis(rect, position, margin.Min - margin.Total() * rect.Pivot()));
}

void ReadImage(SceneObject& object, const Data& value, const Reader&) {
  const bool isPlain = value.IsNull() || value.AsText() == "plain";
  Needed<Image>(object, value).SetSprite(isPlain ? nullptr : FromData<std::shared_ptr<Sprite>>(value));
}

/// A colour, or the name of one in settings/interface.yaml.
void ReadColor(SceneObject& object, const Data& value, const Reader&) {
  static const Data palette = Assets::ReadSettings("interface")["colors"];
  // A palette name is tried before the value is read as a colour; the palette is loaded at first
  // use and kept.
  const bool isNamed = value.IsScalar() && palette.Has(value.AsText());
  Needed<Graphic>(object, value).SetColor(FromData<Color>(isNamed ? palette[value.AsText()] : value));
}

void ReadTouch(SceneObject& object, const Data& value, const Reader&) {
  RectOf(object);
  // An object without a graphic gets a bare one, so that it can still be a touch target.
  object.GetOrAddComponent<Graphic>()->TouchTarget = value.AsBool();
}

void ReadStyle(SceneObject& object, const Data& value, const Reader& reader) {
  static const Data styles = Assets::ReadSettings("interface")["styles"];
  if (!styles.Has(value.AsText())) value.Fail(Format("there is no style '{0}'", value.AsText()));
  const Data& style = styles[value.AsText()];
  Codec<Label>::Read(style["Label"], Needed<Label>(object, value), reader);
  if (style.Has("Outline")) Codec<Outline>::Read(style["Outline"], *object.GetOrAddComponent<Outline>(), reader);
  // An outline left from an earlier style is switched off, not removed, when this one has none.
  if (Outline* outline = object.GetComponent<Outline>()) outline->SetEnabled(style.Has("Outline"));
}

void ReadAlign(SceneObject& object, const Data& value, const Reader&) {
  const NamedAnchors& point = AnchorsNamed(value);
  if (point.Min != point.Max) value.Fail("nothing is aligned by stretching");
  // The check above leaves only the nine points, so the index is a valid Alignment: "top-right" is
  // entry 2.
  const auto alignment = static_cast<Alignment>(&point - kAnchors.data());
  // An object with both a layout and a label has its layout aligned.
  if (LayoutGroup* group = object.GetComponent<LayoutGroup>()) {
    group->Align = alignment;
  } else {
    Needed<Label>(object, value).SetAlignment(alignment);
  }
}

void ReadLiteral(SceneObject& object, const Data& value, const Reader&) {
  Needed<Label>(object, value).SetText(FromData<std::string>(value));
}

void ReadFont(SceneObject& object, const Data& value, const Reader&) {
  Needed<Label>(object, value).SetFontSize(value.AsFloat());
}

void ReadWrap(SceneObject& object, const Data& value, const Reader&) {
  Needed<Label>(object, value).SetWrap(value.AsBool());
}

template <class Line>
void ReadSpacing(SceneObject& object, const Data& value, const Reader&) {
  Needed<Line>(object, value).Spacing = value.AsFloat();
}

void ReadPadding(SceneObject& object, const Data& value, const Reader&) {
  Needed<LayoutGroup>(object, value).Padding = FromData<Edges>(value);
}

void ReadFlex(SceneObject& object, const Data& value, const Reader&) {
  Needed<LayoutItem>(object, value).Flex = value.AsFloat();
}

void ReadFit(SceneObject& object, const Data& value, const Reader&) {
  const std::string& sides = value.AsText();
  ContentFit& fit = Needed<ContentFit>(object, value);
  // Both flags are set each time, so "width" also switches Height off; "none" is the one accepted
  // word that leaves both off.
  fit.Width = sides == "width" || sides == "both";
  fit.Height = sides == "height" || sides == "both";
  if (!fit.Width && !fit.Height && sides != "none") value.Fail("expected width, height, both or none");
}

using enum TemplateKey::Stage;

// The anchor is read with the structure, so that the other keys know which axes stretch wherever they are written.
const TemplateKey kKeys[] = {
    {"anchor", Structure, &ReadAnchor},
    {"pivot", Fields, &ReadPivot},
    {"at", Fields, &ReadAt},
    {"size", Fields, &ReadSize},
    {"width", Fields, &ReadLength<0>},
    {"height", Fields, &ReadLength<1>},
    {"margin", Fields, &ReadMargin},
    {"image", Structure, &Add<Image>},
    {"image", Fields, &ReadImage},
    {"color", Fields, &ReadColor},
    {"touch", Fields, &ReadTouch},
    {"style", Structure, &Add<Label>},
    {"style", Fields, &ReadStyle},
    {"literal", Fields, &ReadLiteral},
    {"font", Fields, &ReadFont},
    {"wrap", Fields, &ReadWrap},
    {"align", Fields, &ReadAlign},
    {"row", Structure, &Add<RowLayout>},
    {"row", Fields, &ReadSpacing<RowLayout>},
    {"column", Structure, &Add<ColumnLayout>},
    {"column", Fields, &ReadSpacing<ColumnLayout>},
    {"padding", Fields, &ReadPadding},
    {"flex", Structure, &Add<LayoutItem>},
    {"flex", Fields, &ReadFlex},
    {"fit", Structure, &Add<ContentFit>},
    {"fit", Fields, &ReadFit},
};

}  // namespace
}  // namespace engine
