/*
 * Moves the content by finger, wheel or code, and lets it glide and spring back each frame. The
 * content's own position is the only record of the scroll, so movement from elsewhere is noticed
 * by comparing it with the last frame's. Dragging measures a velocity, which Glide uses up after
 * the release. Apart from the entry points that check for it, the methods need `Content` to be set
 * and to have a parent with a rectangle.
 */
#include "engine/ui/controls/scroll_view.h"

#include "engine/ui/layout/layout.h"

namespace engine {
namespace {

const Registered<ScrollView> kTypes;

// Rates of exponential decay, per second.
constexpr float kFriction = 2.5f;
// Ends a fling quickly once it overshoots: after 0.1 s about 5% of the speed is left, against 78%
// with the ordinary friction.
constexpr float kFrictionPastTheEnd = 30;
constexpr float kSpringRate = 14;
constexpr float kVelocityFollowRate = 25;

// Exponential decay never reaches zero, so below this speed and the distance after it the movement
// is cut off.
constexpr float kRestingSpeed = 8;
constexpr float kRestingDistance = 0.5f;
constexpr float kUnitsPerNotch = 140;

/// How far content follows a finger that has pulled it `excess` past its end: ever less, and never the whole view.
float Stretch(float excess, float viewLength) {
  // In a view of 1000, a pull of 100 past the end shows as 50 / 1.05, about 48.
  constexpr float kGive = 0.5f;
  return excess * kGive / (1 + std::abs(excess) * kGive / std::max(viewLength, 1.0f));
}

}  // namespace

void ScrollView::Describe(Type<ScrollView>& type) {
  type.Field("Content", &ScrollView::Content);
  type.Field("Horizontal", &ScrollView::Horizontal);
  type.Field("Vertical", &ScrollView::Vertical);
}

RectTransform& ScrollView::Viewport() const { return *Content->Owner()->Parent()->GetComponent<RectTransform>(); }

Vector2 ScrollView::NormalizedPosition() const {
  Layout::Flush();
  const Rect range = Range();
  Vector2 position(0, 1);
  for (const int axis : {0, 1}) {
    // Runs against the position: content at its lowest shows its top, which is 1. An axis without
    // range keeps its default, which also avoids a division by zero.
    if (range.Size()[axis] > 0) position[axis] = (range.Max - ContentPosition())[axis] / range.Size()[axis];
  }
  return position;
}

void ScrollView::SetNormalizedPosition(Vector2 position) {
  if (!std::isfinite(position.x)) position.x = 0;
  if (!std::isfinite(position.y)) position.y = 1;
  Layout::Flush();
  const Rect range = Range();
  MoveContent(range.Max - range.Size() * position);
  StopMovement();
}

void ScrollView::StopMovement() { m_Velocity = {0, 0}; }

bool ScrollView::WantsDrag(const PointerEvent& event) const {
  const Vector2 travel = glm::abs(event.Position - event.PressPosition);
  return Content && (travel.x > travel.y ? Horizontal : Vertical);
}

void ScrollView::OnBeginDrag(const PointerEvent& event) {
  m_IsDragged = true;
  // Uses the point before this event's movement, so that the first drag does not lose that
  // distance.
  m_GrabOffset = ContentPosition() - Viewport().ScreenToLocal(event.Position - event.Delta);
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!m_IsDragged) return;
  const Vector2 wanted = Viewport().ScreenToLocal(event.Position) + m_GrabOffset;
  const Rect range = Range();
  const Vector2 within = glm::clamp(wanted, range.Min, range.Max);
  const Vector2 view = Viewport().Size();
  MoveContent(within + Vector2(Stretch(wanted.x - within.x, view.x), Stretch(wanted.y - within.y, view.y)));
}

void ScrollView::OnWheel(float notches) {
  if (!Content) return;
  const Rect range = Range();
  const Vector2 step = (Vertical ? Vector2(0, -1) : Vector2(1, 0)) * notches * kUnitsPerNotch;
  MoveContent(glm::clamp(ContentPosition() + step, range.Min, range.Max));
  StopMovement();
}

void ScrollView::OnDisabled() {
  Widget::OnDisabled();
  m_IsDragged = false;
  StopMovement();
}

void ScrollView::OnLateUpdate() {
  const float seconds = Time::RealDelta();
  if (!Content || seconds <= 0) return;
  Layout::Flush();
  if (m_IsDragged) {
    const Vector2 velocity = (ContentPosition() - m_LastPosition) / seconds;
    // Blends in the latest speed independently of the frame rate: at 60 frames a second about 34%
    // of it is new. A finger that rests before it lifts lets the velocity fade, so the content
    // does not fly off.
    m_Velocity = Lerp(velocity, m_Velocity, std::exp(-kVelocityFollowRate * seconds));
  } else {
    Glide(seconds);
  }
  if (ContentPosition() == m_LastPosition && Content->Size() == m_LastSize) return;
  m_LastPosition = ContentPosition();
  m_LastSize = Content->Size();
  Scrolled(NormalizedPosition());
}

void ScrollView::MoveContent(Vector2 position) {
  // The factor is 0 on an axis that does not scroll, which keeps its present position there.
  const Vector2 moved = glm::mix(ContentPosition(), position, Axes());
  if (moved != ContentPosition()) Content->Owner()->SetLocalPosition({moved, Content->Owner()->LocalPosition().z});
}

Rect ScrollView::Range() const {
  const Rect& view = Viewport().LocalRect();
  const Vector2 size = glm::max(Content->Size(), view.Size());  // Short content rests where its pivot says.
  // Here the top right corners meet; at the other end the bottom left ones do. Vertically, with a
  // view from -500 to 500 and content 3000 high with its pivot at the top, the range is 500 to
  // 2500.
  const Vector2 lowest = view.Max - size * (1.0f - Content->Pivot());
  return {lowest, lowest + (size - view.Size())};
}

void ScrollView::Glide(float seconds) {
  const Rect range = Range();
  Vector2 position = ContentPosition() + m_Velocity * seconds;
  for (const int axis : {0, 1}) {
    const float within = Clamp(position[axis], range.Min[axis], range.Max[axis]);
    // Draws any overshoot in, even at zero velocity: 40 units shrink to about 32 in a sixtieth of
    // a second.
    const float excess = (position[axis] - within) * std::exp(-kSpringRate * seconds);
    m_Velocity[axis] *= std::exp(-(excess == 0 ? kFriction : kFrictionPastTheEnd) * seconds);
    if (std::abs(m_Velocity[axis]) < kRestingSpeed) m_Velocity[axis] = 0;
    position[axis] = within + (std::abs(excess) < kRestingDistance ? 0 : excess);
  }
  MoveContent(position);
}

}  // namespace engine
