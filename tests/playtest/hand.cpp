/*
 * Finds widgets by path and works them with simulated pointers and keys, as a player's hand would.
 * A path is narrowed down to one widget, whose centre is then hit-tested to see whether a touch
 * there would reach it. Touches are queued as input, and frames are run until the game has taken
 * them, so when a gesture returns its events have normally been handled. Those frames can destroy
 * widgets, which is why lookups return handles.
 */
#include "playtest/hand.h"

#include <algorithm>
#include <iostream>
#include <limits>

#include "engine/input/input.h"
#include "engine/render/display.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/label.h"
#include "engine/ui/layout/layout.h"

namespace playtest {
namespace {

using namespace engine;
using Objects = std::vector<SceneObject*>;

constexpr int kFirstFinger = 0;
constexpr int kSecondFinger = 1;
constexpr int kStrokeFrames = 10;

void CollectNamed(SceneObject& object, const std::string& name, Objects& found) {
  // Objects without a RectTransform are left out, as the later steps need its screen bounds.
  if (object.Name() == name && object.GetComponent<RectTransform>()) found.push_back(&object);
  for (SceneObject* child : object.Children()) CollectNamed(*child, name, found);
}

// Matches the names from the last one upwards, and lets other ancestors lie between them:
// "Shop/Buy" fits Shop/Panel/Buy. The names are taken by value because they are used up on the
// way.
bool PassesThrough(const SceneObject* object, std::vector<std::string> names) {
  for (; object && !names.empty(); object = object->Parent()) {
    if (object->Name() == names.back()) names.pop_back();
  }
  return names.empty();
}

bool IsUnhidden(const SceneObject& object) {
  return object.IsActive() && object.WorldScale().x != 0 && object.WorldScale().y != 0;
}

bool IsOnScreen(const SceneObject& object) {
  return IsUnhidden(object) && WidgetState().Shows(object.GetComponent<RectTransform>()->ScreenBounds());
}

/// Keeps those that pass the test, unless none does.
template <class Test>
void Prefer(Objects& objects, const Test& test) {
  if (std::ranges::any_of(objects, test)) std::erase_if(objects, std::not_fn(test));
}

std::string PathsOf(const Objects& objects) {
  std::vector<std::string> paths;
  for (const SceneObject* object : objects) paths.push_back(object->Path());
  return paths.empty() ? "none" : Join(paths, ", ");
}

void RunUntilInputIsTaken() {
  constexpr float kPatience = 1;
  // The result is ignored: after a second the script goes on even if events are left. The extra
  // frame gives the game time to act on what it took.
  RunUntil([] { return !Input::HasWaitingEvents(); }, kPatience);
  RunFrames(1);
}

struct Stroke {
  int Finger;
  Vector2 From, To;
};

// Moves all fingers together, one step a frame, which is what makes two strokes a pinch. The press
// has a frame of its own before the first move, and the release comes at the exact end point.
void Perform(std::initializer_list<Stroke> strokes) {
  for (const Stroke& stroke : strokes) Input::PressPointer(stroke.Finger, stroke.From);
  RunFrames(1);
  // The counter is a float so that the division gives fractions: 0.1 after the first frame, 1
  // after the tenth.
  for (float frame = 1; frame <= kStrokeFrames; ++frame) {
    for (const Stroke& stroke : strokes) {
      Input::MovePointer(stroke.Finger, Lerp(stroke.From, stroke.To, frame / kStrokeFrames));
    }
    RunFrames(1);
  }
  for (const Stroke& stroke : strokes) Input::ReleasePointer(stroke.Finger, stroke.To);
  RunUntilInputIsTaken();
}

std::string ShownText(const std::string& path) {
  const Handle<SceneObject> widget = FindWidget(path);
  // Hidden is not the same as off screen: text that is scrolled out of view can still be read.
  if (!IsUnhidden(*widget)) throw Failure(Format("expected {0} to be shown, found it hidden", widget->Path()));
  const Label* label = widget->GetComponent<Label>();
  return label ? label->Text() : CaptionOf(*widget);
}

// Text inside an enabled clip area, such as a scrolling list, may pass the screen's edge, so it is
// not counted as running off.
bool IsClipped(const SceneObject* object) {
  for (; object; object = object->Parent()) {
    if (const ClipArea* clip = object->GetComponent<ClipArea>(); clip && clip->IsEnabled()) return true;
  }
  return false;
}

/// A label that grows its frame to its text can fit and still run off the side of the screen.
bool RunsOffScreen(Label& label) {
  constexpr float kPixelSlack = 1;
  const std::size_t characters = label.Lines().Characters.size();
  if (characters == 0 || IsClipped(label.Owner())) return false;
  // Both start at the opposite extreme, so the first corner replaces them. It has to be lowest(),
  // as min() is the smallest positive float.
  float left = std::numeric_limits<float>::max();
  float right = std::numeric_limits<float>::lowest();
  for (std::size_t index = 0; index < characters; ++index) {
    const Rect box = label.CharacterBox(index);
    for (const Vector2& corner : {box.Min, box.Max}) {
      const float x = label.Transform().LocalToScreen(corner).x;
      left = std::min(left, x);
      right = std::max(right, x);
    }
  }
  // On a screen 1000 pixels wide, text from -1 to 1001 still fits.
  return left < -kPixelSlack || right > static_cast<float>(Display::Width()) + kPixelSlack;
}

std::string OverflowingLabels() {
  Objects overflowing;
  for (const Handle<Widget>& widget : Canvas::ShownWidgets()) {
    Label* label = widget.As<Label>();
    if (label && (label->Overflows() || RunsOffScreen(*label))) overflowing.push_back(label->Owner());
  }
  // Gives "none" when all is well, which a script can compare with.
  return PathsOf(overflowing);
}

void ListWidgets(const Arguments&) {
  for (const SceneObject* widget : LiveWidgets()) std::cout << widget->Path() << '\t' << CaptionOf(*widget) << std::endl;
}

// Reads two arguments from the index on, so a drag takes its points at 0 and 2.
Vector2 PointAt(const Arguments& arguments, std::size_t index) {
  return ScreenPoint(arguments.Number(index), arguments.Number(index + 1));
}

const Word kWords[] = {
    {"tap", "PATH...", [](const Arguments& arguments) { Tap(*FindWidget(arguments.From(0))); }},
    {"tap-at", "X Y", [](const Arguments& arguments) { TapAt(PointAt(arguments, 0)); }},
    {"drag", "X1 Y1 X2 Y2", [](const Arguments& arguments) { Drag(PointAt(arguments, 0), PointAt(arguments, 2)); }},
    {"pinch", "FACTOR", [](const Arguments& arguments) { Pinch(arguments.Number(0)); }},
    {"type", "TEXT...", [](const Arguments& arguments) { TypeText(arguments.From(0)); }},
    {"key", "NAME...", [](const Arguments& arguments) { StrikeKey(arguments.From(0)); }},
    {"reveal", "PATH...", [](const Arguments& arguments) { Reveal(*FindWidget(arguments.From(0))); }},
    {"widgets", "", &ListWidgets},
};

const Name kText("text:", std::function(&ShownText));
const Name kOverflowing("overflowing", std::function(&OverflowingLabels));

}  // namespace

// Narrows the matches step by step, and throws unless exactly one is left, rather than guess.
// Since a preference that nothing meets is dropped, a lone hidden widget is still found, and the
// caller can report it as hidden.
Handle<SceneObject> FindWidget(const std::string& path) {
  // Pending layout would leave the bounds used below out of date.
  Layout::Flush();
  const std::vector<std::string> names = Split(path, '/');
  Objects found;
  for (SceneObject* root : SceneObject::Roots()) CollectNamed(*root, names.back(), found);
  std::erase_if(found, [&](const SceneObject* object) { return !PassesThrough(object, names); });
  Prefer(found, [](const SceneObject* object) { return IsUnhidden(*object); });
  Prefer(found, [](const SceneObject* object) { return IsOnScreen(*object); });
  // An unbroken path beats one with gaps: for "Shop/Buy", Shop/Buy wins over Shop/Panel/Buy. The
  // slashes in front keep BigShop/Buy from matching.
  Prefer(found, [&](const SceneObject* object) { return ("/" + object->Path()).ends_with("/" + path); });
  if (found.size() > 1) Prefer(found, [](SceneObject* object) { return IsReachable(*object); });
  if (found.size() != 1) throw Failure(Format("expected one widget {0}, found {1}", path, PathsOf(found)));
  return found.front();
}

// Tests the widget's centre only, so one that is partly covered still counts as long as its middle
// is free.
bool IsReachable(SceneObject& widget) {
  if (!IsOnScreen(widget)) return false;
  SceneObject* hit = Canvas::HitTop(CentreOf(widget));
  if (!hit) return false;
  const SceneObject* handler = Pointer::ClickTarget(&widget);
  // A widget that takes clicks itself must get this one: a hit on its icon will do, but not one on
  // another button lying inside it.
  if (handler == &widget) return Pointer::ClickTarget(hit) == handler;
  // Any other widget is reachable if the hit lies under it, or if the click ends at the same
  // handler, as for a label on a button.
  return hit->IsUnder(&widget) || (handler && Pointer::ClickTarget(hit) == handler);
}

std::vector<Handle<SceneObject>> LiveWidgets() {
  std::vector<Handle<SceneObject>> live;
  for (const Widget* widget : Canvas::ShownWidgets()) {
    SceneObject* object = widget->Owner();
    // An object can have several widgets in a row, and is listed once.
    if (!live.empty() && live.back() == object) continue;
    const Selectable* control = object->GetComponent<Selectable>();
    // Where there is a Selectable, its state decides alone, so a disabled button is not live even
    // if it has a ClickHandler.
    const bool reacts = control ? control->Interactable && control->IsEnabled() : !!object->GetComponent<ClickHandler>();
    if (reacts && IsReachable(*object)) live.push_back(object);
  }
  return live;
}

std::string CaptionOf(const SceneObject& widget) {
  std::vector<std::string> texts;
  for (const Label* label : widget.GetComponentsInChildren<Label>()) {
    if (label->IsEnabled() && IsUnhidden(*label->Owner()) && !label->Text().empty()) texts.push_back(label->Text());
  }
  // Line breaks become spaces, which keeps the listing at one line a widget.
  return ReplaceAll(Join(texts, " "), "\n", " ");
}

Vector2 CentreOf(const SceneObject& widget) { return widget.GetComponent<RectTransform>()->ScreenBounds().Center(); }

// Scripts give fractions of the screen with y counted upwards, while pixels count downwards: on
// 1000 by 800, (0.5, 0.25) becomes (500, 600).
Vector2 ScreenPoint(float x, float y) { return {x * Display::Width(), (1 - y) * Display::Height()}; }

void Tap(SceneObject& widget) {
  if (IsReachable(widget)) return TapAt(CentreOf(widget));
  std::string state = "hidden";
  if (IsOnScreen(widget)) {
    const SceneObject* cover = Canvas::HitTop(CentreOf(widget));
    state = cover ? "covered by " + cover->Path() : "taking no input";
  }
  throw Failure(Format("expected to tap {0}, found it {1}", widget.Path(), state));
}

// Press and release are queued together, with no frame run between them.
void TapAt(Vector2 point) {
  Input::PressPointer(kFirstFinger, point);
  Input::ReleasePointer(kFirstFinger, point);
  RunUntilInputIsTaken();
}

void Drag(Vector2 from, Vector2 to) { Perform({{kFirstFinger, from, to}}); }

void Pinch(float factor) {
  constexpr float kHalfGap = 0.1f;
  if (factor <= 0) throw Unusable("a pinch's factor is above zero");
  const auto strokeOn = [&](int finger, float side) {
    // The fingers start at 0.4 and 0.6 of the width. A factor of 2 takes them to 0.3 and 0.7, and
    // 0.5 brings them to 0.45 and 0.55.
    return Stroke{finger, ScreenPoint(0.5f + side * kHalfGap, 0.5f), ScreenPoint(0.5f + side * kHalfGap * factor, 0.5f)};
  };
  Perform({strokeOn(kFirstFinger, -1), strokeOn(kSecondFinger, 1)});
}

void TypeText(const std::string& text) {
  Input::TypeText(text);
  RunUntilInputIsTaken();
}

void StrikeKey(const std::string& name) {
  Input::PressKey(name);
  // The game gets a frame with the key down before it is released.
  RunFrames(1);
  Input::ReleaseKey(name);
  RunUntilInputIsTaken();
}

// Scrolls the lists around the widget, from the innermost outwards, to bring it towards the middle
// of each. It runs a frame, so a caller must expect that the widget may be gone.
void Reveal(SceneObject& widget) {
  for (const SceneObject* object = widget.Parent(); object; object = object->Parent()) {
    ScrollView* list = object->GetComponent<ScrollView>();
    if (!list || !list->Content) continue;
    RectTransform& view = list->Viewport();
    const Vector2 offCentre = view.ScreenToLocal(CentreOf(widget)) - view.LocalRect().Center();
    // The distance that the content can scroll, at least 1 so that content which fits does not
    // divide by zero. With a view of 400, content of 1000 and a widget 150 off centre, the
    // position moves by 150 / 600 = 0.25.
    const Vector2 travel = glm::max(list->Content->Size() - view.Size(), Vector2(1));
    // Clamping stops at the ends of the list, where a widget stays off centre.
    list->SetNormalizedPosition(glm::clamp(list->NormalizedPosition() + offCentre / travel, 0.0f, 1.0f));
  }
  RunFrames(1);
}

}  // namespace playtest
