/*
 * Carries out the longer operations on numbers, vectors, rotations, colours and boxes. Vectors too
 * short to have a direction become exactly kZero in Normalized, and the rotation functions compare
 * with kZero to choose a fallback instead of dividing by almost nothing. The rotations build on
 * one another: FromToRotation uses Angle and AngleAxis, and the Slerp of vectors uses
 * FromToRotation.
 */
#include "engine/math/math.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace engine {
namespace {

constexpr float kShortest = 1e-5f;

float WrapDegrees(float radians) {
  constexpr float kNoise = 1e-4f;  // So that a hair under zero reads as 0, not as 360.
  const float degrees = radians * kRadToDeg;
  return std::abs(degrees) < kNoise ? 0 : Repeat(degrees, 360);
}

}  // namespace

// The ends may be in either order: 4 between 10 and 0 gives 0.6.
float InverseLerp(float from, float to, float value) { return from == to ? 0 : Clamp01((value - from) / (to - from)); }

float MoveTowards(float from, float to, float maxStep) {
  // Within reach it answers `to` itself, so repeated steps arrive exactly and do not swing around
  // the target.
  return std::abs(to - from) <= maxStep ? to : from + (to > from ? maxStep : -maxStep);
}

float Repeat(float value, float length) {
  // -90 in 360 has the floor -1, which gives 270.
  const float wrapped = value - std::floor(value / length) * length;
  // Rounding can lift a tiny negative value to `length` itself, which is outside the range; that
  // becomes 0, as does the NaN from a length of 0.
  return wrapped >= 0 && wrapped < length ? wrapped : 0;
}

float DeltaAngle(float from, float to) {
  // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340, which
  // becomes -20.
  const float turn = Repeat(to - from, 360);
  return turn > 180 ? turn - 360 : turn;
}

int ToInt(double value) {
  using Limits = std::numeric_limits<int>;
  // Casting a NaN or a value beyond int is undefined, so both are dealt with before the cast.
  return std::isnan(value) ? 0 : static_cast<int>(Clamp(value, Limits::min(), Limits::max()));
}

float Distance(Vector3 a, Vector3 b) { return Length(a - b); }
float Distance(Vector2 a, Vector2 b) { return Length(a - b); }
Vector3 Cross(Vector3 a, Vector3 b) { return glm::cross(a, b); }

Vector3 Normalized(Vector3 v) {
  const float length = Length(v);
  return length > kShortest ? v / length : kZero;
}

Vector2 Normalized(Vector2 v) { return Vector2(Normalized(Vector3(v, 0))); }

Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep) {
  const float distance = Distance(from, to);
  // The test for 0 matters when maxStep is negative: it keeps the division from being by zero.
  return distance <= maxStep || distance == 0 ? to : from + (to - from) * (maxStep / distance);
}

Vector3 ProjectOnPlane(Vector3 v, Vector3 normal) {
  const Vector3 unit = Normalized(normal);
  // A zero normal leaves the vector as it is.
  return v - unit * Dot(v, unit);
}

float Angle(Vector3 a, Vector3 b) {
  // The dot product with a zero vector can be minus zero, which atan2 would read as 180 degrees.
  if (LengthSquared(a) * LengthSquared(b) == 0) return 0;
  // atan2 stays exact near 0 and 180, where an arc cosine loses digits. Rounding may pass 180 by a
  // hair, hence the cap.
  return std::min(std::atan2(Length(Cross(a, b)), Dot(a, b)) * kRadToDeg, 180.0f);
}

float SignedAngle(Vector3 a, Vector3 b, Vector3 axis) {
  return Dot(axis, Cross(a, b)) < 0 ? -Angle(a, b) : Angle(a, b);
}

Vector3 Slerp(Vector3 from, Vector3 to, float t) {
  // Without two directions there is nothing to turn between, so it blends in a straight line.
  if (Normalized(from) == kZero || Normalized(to) == kZero) return Lerp(from, to, t);
  // Halfway from (2, 0, 0) to (0, 0, 4) the direction has turned by 45 degrees and the length is
  // 3.
  return Slerp(kNoRotation, FromToRotation(from, to), t) * Normalized(from) * Lerp(Length(from), Length(to), t);
}

Quaternion Euler(Vector3 angles) {
  const Vector3 radians = angles * kDegToRad;
  // The rightmost factor acts first.
  return glm::angleAxis(radians.y, kUp) * glm::angleAxis(radians.x, kRight) * glm::angleAxis(radians.z, kForward);
}

Vector3 EulerAngles(Quaternion rotation) {
  const glm::mat3 axes = glm::mat3_cast(rotation);
  const Vector3 right = axes[0], up = axes[1], forward = axes[2];
  // The cosine of the pitch. It is never negative, which keeps the pitch within 90 of level;
  // looking 30 up gives -30, wrapped to 330.
  const float level = Length(Flat(forward));
  const float pitch = WrapDegrees(std::atan2(-forward.y, level));
  constexpr float kVertical = 1e-4f;  // Looking straight up or down, yaw and roll are one turn; it counts as yaw.
  if (level < kVertical) return {pitch, WrapDegrees(std::atan2(-right.z, right.x)), 0};
  // right.y and up.y both carry the cosine of the pitch as a factor, which cancels in atan2 and
  // leaves the roll.
  return {pitch, WrapDegrees(std::atan2(forward.x, forward.z)), WrapDegrees(std::atan2(right.y, up.y))};
}

Quaternion AngleAxis(float degrees, Vector3 axis) {
  axis = Normalized(axis);
  return axis == kZero ? kNoRotation : glm::angleAxis(degrees * kDegToRad, axis);
}

Quaternion LookRotation(Vector3 forward, Vector3 up) {
  forward = Normalized(forward);
  if (forward == kZero) return kNoRotation;
  const Vector3 right = Normalized(Cross(up, forward));
  // Forward runs along `up`, so `up` cannot settle the roll.
  if (right == kZero) return FromToRotation(kForward, forward);
  // The up axis is computed anew, since the one passed in need not be at right angles to forward.
  return glm::normalize(glm::quat_cast(glm::mat3(right, Cross(forward, right), forward)));
}

Quaternion FromToRotation(Vector3 from, Vector3 to) {
  from = Normalized(from);
  to = Normalized(to);
  Vector3 axis = Normalized(Cross(from, to));
  // Equal or opposite directions have no cross product. For opposite ones any axis at right angles
  // will do: up without its part along `from`, or right when `from` is itself vertical. For equal
  // ones the angle is 0 and the axis does not matter.
  if (axis == kZero) axis = Normalized(ProjectOnPlane(kUp, from));
  if (axis == kZero) axis = kRight;
  return AngleAxis(Angle(from, to), axis);
}

// The conjugate is the inverse only for a unit quaternion.
Quaternion Inverse(Quaternion rotation) { return glm::conjugate(rotation); }

float Angle(Quaternion a, Quaternion b) {
  const Quaternion turn = Inverse(a) * b;
  // A quaternion and its negative are the same rotation; the absolute value picks the shorter
  // turn, at most 180.
  return 2 * std::atan2(Length(Vector3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * kRadToDeg;
}

Quaternion Slerp(Quaternion from, Quaternion to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t) {
  t = Clamp01(t);
  // A negative dot product means the long way round, so `to` is negated.
  return glm::normalize(from * (1 - t) + to * (glm::dot(from, to) < 0 ? -t : t));
}

Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees) {
  const float angle = Angle(from, to);
  return angle <= maxDegrees || angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

std::optional<Color> Color::FromHex(std::string_view text) {
  if (text.starts_with('#')) text.remove_prefix(1);
  if (text.size() != 6 && text.size() != 8) return std::nullopt;
  std::uint32_t bits = 0;
  // Parsing must reach the end, so a sign, a space or a letter past F makes the whole text fail.
  // Eight digits just fit in 32 bits.
  if (std::from_chars(text.data(), text.data() + text.size(), bits, 16).ptr != text.data() + text.size()) return {};
  // Six digits get full alpha: FF8000 becomes FF8000FF, which is red 1, green 0.502, blue 0 and
  // alpha 1.
  if (text.size() == 6) bits = bits << 8 | 0xFF;
  const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
  return Color{channel(24), channel(16), channel(8), channel(0)};
}

Bounds Bounds::Transformed(const Matrix4& matrix) const {
  Vector3 extents;
  // Each column shows where an axis goes; absolute values add up its greatest reach. Extents (1,
  // 2, 3) turned 90 degrees about y become (3, 2, 1).
  for (int axis = 0; axis < 3; ++axis) extents += glm::abs(Vector3(matrix[axis])) * Extents[axis];
  return {Vector3(matrix * Vector4(Center, 1)), extents};
}

}  // namespace engine
