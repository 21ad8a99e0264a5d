/// `monkey COUNT SEED`: random taps, drags and typing, mostly on live widgets.
#include <algorithm>
#include <array>

#include "engine/base/random.h"
#include "engine/input/input.h"
#include "engine/scene/loop.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"
#include "playtest/hand.h"

namespace playtest {
namespace {

using namespace engine;

// A static inside the function, because MonkeyTaboo constants in other files register while
// statics are being initialised, in no fixed order between files.
std::vector<std::function<bool(SceneObject&)>>& Taboos() {
  static std::vector<std::function<bool(SceneObject&)>> taboos;
  return taboos;
}

class Monkey {
 public:
  explicit Monkey(int seed) : m_Chance(seed) {}

  void Act() {
    constexpr int kLongestPause = 12;  // Frames.
    // Each chance applies to what the branches above left over. Without a text entry, that makes
    // 75% taps on live widgets, 12.5% taps anywhere, about 10.6% drags and 1.9% pinches.
    if (Input::TextEntryArea() && Happens(0.6f)) {
      Type();
    } else if (Happens(0.75f)) {
      TapLiveWidget();
    } else if (Happens(0.5f)) {
      TapIfAllowed(AnyPoint());
    } else if (Happens(0.85f)) {
      DragAnywhere();
    } else if (IsAllowed(ScreenPoint(0.5f, 0.5f))) {
      Pinch(m_Chance.Range(0.5f, 2.0f));
    }
    RunFrames(m_Chance.Range(0, kLongestPause));
  }

 private:
  bool Happens(float probability) { return m_Chance.Value() < probability; }

  template <class Choices>
  auto OneOf(const Choices& choices) {
    // Needs at least one choice, and relies on the integer Range leaving out its upper end.
    return choices[m_Chance.Range(0, static_cast<int>(choices.size()))];
  }

  Vector2 AnyPoint() {
    // Drawn in a statement of its own: the order in which arguments are evaluated is unspecified,
    // and a seed must give the same points with every compiler.
    const float x = m_Chance.Value();
    return ScreenPoint(x, m_Chance.Value());
  }

  static bool IsAllowed(Vector2 point) {
    // Taboos judge the object that would take the click, which need not be the topmost one hit. A
    // point without such an object is allowed.
    SceneObject* target = Pointer::ClickTarget(Canvas::HitTop(point));
    return !target || std::ranges::none_of(Taboos(), [&](const auto& forbids) { return forbids(*target); });
  }

  static void TapIfAllowed(Vector2 point) {
    if (IsAllowed(point)) TapAt(point);
  }

  void TapLiveWidget() {
    const std::vector<Handle<SceneObject>> live = LiveWidgets();
    // A forbidden widget is not replaced by another choice; that turn passes with only the pause.
    TapIfAllowed(live.empty() ? AnyPoint() : CentreOf(*OneOf(live)));
  }

  void DragAnywhere() {
    const Vector2 from = AnyPoint();
    if (IsAllowed(from)) Drag(from, AnyPoint());  // One that stays on a button clicks it.
  }

  void Type() {
    // Among these are a number too big for 64 bits, letters of several bytes, a format
    // placeholder, markup, and punctuation that SQL and URLs treat specially.
    constexpr std::array kTexts = {"a",    "12",      "-1",  "99999999999999999999", " ",
                                   "铁塔", "Tháp sắt", "{0}", "<color=#FF0000>",      "'; --&x=%"};
    constexpr std::array kKeys = {"Backspace", "Delete", "Left", "Home", "Return"};
    Happens(0.7f) ? TypeText(OneOf(kTexts)) : StrikeKey(OneOf(kKeys));
  }

  RandomStream m_Chance;
};

const Word kMonkey("monkey", "COUNT SEED", [](const Arguments& arguments) {
  Monkey monkey(arguments.Integer(1));
  // A count of zero or less does nothing. The quit request is tested before each act, as no frame
  // runs after it.
  for (int left = arguments.Integer(0); left > 0 && !Loop::IsQuitRequested(); --left) monkey.Act();
});

}  // namespace

MonkeyTaboo::MonkeyTaboo(std::function<bool(SceneObject&)> forbids) { Taboos().push_back(std::move(forbids)); }

}  // namespace playtest
