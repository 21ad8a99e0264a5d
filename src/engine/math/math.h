/// Vectors, rotations and simple shapes. Space is left-handed: x right, y up, z forward. Angles are degrees.
#pragma once

#include <cmath>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <optional>
#include <string_view>

namespace engine {

// These start as zero, or as the identity. `rotation * vector` turns a vector.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Vector4 = glm::vec4;
using Quaternion = glm::quat;
using Matrix4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180;
inline constexpr float kRadToDeg = 180 / kPi;
inline constexpr Vector3 kZero(0, 0, 0);
inline constexpr Vector3 kOne(1, 1, 1);
inline constexpr Vector3 kRight(1, 0, 0);
inline constexpr Vector3 kUp(0, 1, 0);
inline constexpr Vector3 kDown(0, -1, 0);
inline constexpr Vector3 kForward(0, 0, 1);
inline constexpr Quaternion kNoRotation(1, 0, 0, 0);

/// Unlike std::clamp it allows min > max: the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> min, std::type_identity_t<T> max) {
  return value < min ? min : value > max ? max : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// For floats, vectors and colours; t is clamped to [0, 1].
template <class T>
constexpr T Lerp(const T& from, const std::type_identity_t<T>& to, float t) {
  return from + (to - from) * Clamp01(t);
}
/// Where `value` lies between the two, in [0, 1]; 0 when they are equal.
float InverseLerp(float from, float to, float value);
float MoveTowards(float from, float to, float maxStep);
/// Wraps into [0, length).
float Repeat(float value, float length);
/// The shortest turn from one angle to the other, in (-180, 180].
float DeltaAngle(float from, float to);
/// Truncates toward zero. NaN gives 0, and what does not fit gives the nearest int.
int ToInt(double value);

inline float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
inline float LengthSquared(Vector3 v) { return Dot(v, v); }
inline float Length(Vector3 v) { return std::sqrt(Dot(v, v)); }
inline float Length(Vector2 v) { return std::sqrt(v.x * v.x + v.y * v.y); }
float Distance(Vector3 a, Vector3 b);
float Distance(Vector2 a, Vector2 b);
Vector3 Cross(Vector3 a, Vector3 b);
/// Zero for a vector shorter than 1e-5.
Vector3 Normalized(Vector3 v);
Vector2 Normalized(Vector2 v);
/// The vector with y = 0.
inline Vector3 Flat(Vector3 v) { return {v.x, 0, v.z}; }
Vector3 MoveTowards(Vector3 from, Vector3 to, float maxStep);
Vector3 ProjectOnPlane(Vector3 v, Vector3 normal);
/// In [0, 180]; 0 when either is zero.
float Angle(Vector3 a, Vector3 b);
/// The full angle, negative when the turn from a to b runs against `axis`.
float SignedAngle(Vector3 a, Vector3 b, Vector3 axis);
/// Turns the direction and blends the length.
Vector3 Slerp(Vector3 from, Vector3 to, float t);

/// Roll about z, then pitch about x (positive looks down), then yaw about y (+90 faces +x).
Quaternion Euler(Vector3 pitchYawRoll);
inline Quaternion Euler(float pitch, float yaw, float roll) { return Euler({pitch, yaw, roll}); }
/// Each in [0, 360), the pitch within 90 of level.
Vector3 EulerAngles(Quaternion rotation);
/// No rotation for a zero axis.
Quaternion AngleAxis(float degrees, Vector3 axis);
/// No rotation for a zero direction.
Quaternion LookRotation(Vector3 forward, Vector3 up = kUp);
/// The shortest turn; opposite directions turn about up where they can.
Quaternion FromToRotation(Vector3 from, Vector3 to);
Quaternion Inverse(Quaternion rotation);
float Angle(Quaternion a, Quaternion b);
/// Both take the short way and clamp t; Lerp is the cheaper, uneven one.
Quaternion Slerp(Quaternion from, Quaternion to, float t);
Quaternion Lerp(const Quaternion& from, const Quaternion& to, float t);
Quaternion RotateTowards(Quaternion from, Quaternion to, float maxDegrees);

/// sRGB components in [0, 1]. White unless told otherwise.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  /// Six or eight hex digits, with or without "#".
  static std::optional<Color> FromHex(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float f) const { return {r * f, g * f, b * f, a * f}; }
  bool operator==(const Color&) const = default;
};

struct Rect {
  Vector2 Min;
  Vector2 Max;

  Vector2 Size() const { return Max - Min; }
  Vector2 Center() const { return (Min + Max) * 0.5f; }
  float Width() const { return Max.x - Min.x; }
  float Height() const { return Max.y - Min.y; }
  bool Contains(Vector2 p) const { return p.x >= Min.x && p.x < Max.x && p.y >= Min.y && p.y < Max.y; }
  bool operator==(const Rect&) const = default;
};

/// A box along the axes.
struct Bounds {
  Vector3 Center;
  Vector3 Extents;  ///< Half the size.

  static Bounds Between(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, (max - min) * 0.5f}; }
  Vector3 Min() const { return Center - Extents; }
  Vector3 Max() const { return Center + Extents; }
  Vector3 Size() const { return Extents * 2.0f; }
  /// The smallest such box around this one once it is transformed.
  Bounds Transformed(const Matrix4& matrix) const;
};

struct Ray {
  Vector3 Origin;
  Vector3 Direction;

  Vector3 At(float distance) const { return Origin + Direction * distance; }
};

}  // namespace engine
