/// The big number in which coins, attack, life and prices are counted.
#pragma once

#include <cmath>
#include <iterator>
#include <string>

namespace engine {
template <class T>
class Type;
}

namespace game {

/// `Value` x 10^`Digits`. Constructors and operators leave it normalised: zero as (0, 0), else 1 <= |Value| < 10.
class ZVInt {
 public:
  static const ZVInt Zero;
  static const ZVInt One;

  double Value = 0;
  int Digits = 0;

  constexpr ZVInt() = default;
  /// Keeps a float's seven digits only; `ToZVInt` keeps all those of a double or an int.
  explicit ZVInt(float value) : Value(value) { Normalize(); }
  /// Takes the two parts as they are, without normalising.
  constexpr ZVInt(double value, int digits) : Value(value), Digits(digits) {}

  static ZVInt Normalized(double value, int digits) {
    ZVInt number(value, digits);
    number.Normalize();
    return number;
  }

  /// a^n in single precision, and NOT normalised: multiply or add it before comparing. A base that is not positive
  /// logs an error and gives `One`.
  static ZVInt GetValue(int n, float a);
  static ZVInt GetValue(float n, float a);

  static void Describe(engine::Type<ZVInt>& type);

  void Normalize();
  /// Drops the fractional part.
  void FloorToInt();

  /// Orders by exponent first, whatever the signs, so it agrees with `<` only for positive numbers.
  int CompareTo(ZVInt other) const;
  bool Equals(ZVInt other) const { return *this == other; }
  int GetHashCode() const;
  /// For logs: "1.5*10^3". The player sees `ToolKit::ConvertToK`.
  std::string ToString() const;

  friend ZVInt operator-(ZVInt x) { return {-x.Value, x.Digits}; }
  friend ZVInt operator+(ZVInt l, ZVInt r) { return l.Digits >= r.Digits ? Sum(l, r) : Sum(r, l); }
  friend ZVInt operator-(ZVInt l, ZVInt r) { return l + -r; }
  friend ZVInt operator-(ZVInt l, float r) { return l - ZVInt(r, 0); }
  friend ZVInt operator-(float l, ZVInt r) { return ZVInt(l, 0) - r; }
  friend ZVInt operator*(ZVInt l, ZVInt r) { return Normalized(l.Value * r.Value, l.Digits + r.Digits); }
  friend ZVInt operator*(ZVInt l, double r) { return Normalized(l.Value * r, l.Digits); }
  friend ZVInt operator*(double l, ZVInt r) { return r * l; }
  friend ZVInt operator/(ZVInt l, ZVInt r) { return Normalized(l.Value / r.Value, l.Digits - r.Digits); }
  friend ZVInt operator/(ZVInt l, double r) { return Normalized(l.Value / r, l.Digits); }
  friend ZVInt operator/(double l, ZVInt r) { return Normalized(l / r.Value, -r.Digits); }

  ZVInt& operator+=(ZVInt other) { return *this = *this + other; }
  ZVInt& operator-=(ZVInt other) { return *this = *this - other; }
  ZVInt& operator*=(ZVInt other) { return *this = *this * other; }
  ZVInt& operator*=(double factor) { return *this = *this * factor; }
  ZVInt& operator/=(ZVInt other) { return *this = *this / other; }
  ZVInt& operator/=(double divisor) { return *this = *this / divisor; }

  friend bool operator==(const ZVInt&, const ZVInt&) = default;
  friend bool operator<(ZVInt l, ZVInt r) { return MantissasDecide(l, r) ? l.Value < r.Value : ExponentIsLess(l, r); }
  friend bool operator<=(ZVInt l, ZVInt r) { return MantissasDecide(l, r) ? l.Value <= r.Value : ExponentIsLess(l, r); }
  friend bool operator>(ZVInt l, ZVInt r) { return r < l; }
  friend bool operator>=(ZVInt l, ZVInt r) { return r <= l; }

 private:
  /// `major` has the larger exponent.
  static ZVInt Sum(ZVInt major, ZVInt minor);
  void NormalizeFromAfar();

  static bool MantissasDecide(ZVInt l, ZVInt r) {
    return l.Digits == r.Digits || l.Value == 0 || r.Value == 0 || (l.Value < 0) != (r.Value < 0);
  }
  static bool ExponentIsLess(ZVInt l, ZVInt r) { return (l.Value < 0) != (l.Digits < r.Digits); }
};

inline constexpr ZVInt ZVInt::Zero{0, 0};
inline constexpr ZVInt ZVInt::One{1, 0};

inline void ZVInt::Normalize() {
  // A sum or product of normalised numbers is nearly always within one place of its range.
  const double size = std::abs(Value);
  if (size >= 1 && size < 10) return;
  if (size >= 10 && size < 100) {
    Value /= 10;
    ++Digits;
  } else {
    NormalizeFromAfar();
  }
}

inline ZVInt ZVInt::Sum(ZVInt major, ZVInt minor) {
  static constexpr double kScales[] = {1,     1e-1,  1e-2,  1e-3,  1e-4,  1e-5,  1e-6,  1e-7,  1e-8,  1e-9,
                                       1e-10, 1e-11, 1e-12, 1e-13, 1e-14, 1e-15, 1e-16, 1e-17, 1e-18, 1e-19};
  const int places = major.Digits - minor.Digits;
  if (places < std::ssize(kScales)) return Normalized(major.Value + minor.Value * kScales[places], major.Digits);
  const bool minorVanishes = std::abs(major.Value) >= 1 && std::abs(minor.Value) < 10;
  return Normalized(minorVanishes ? major.Value : major.Value + minor.Value * std::pow(10.0, -places), major.Digits);
}

inline namespace ExtensionMethods {
inline ZVInt ToZVInt(double value) { return ZVInt::Normalized(value, 0); }
inline ZVInt ToZVInt(float value) { return ZVInt(value); }
inline ZVInt ToZVInt(int value) { return ZVInt::Normalized(value, 0); }
}  // namespace ExtensionMethods

namespace ToolKit {
/// The number as the player sees it: three digits, cut and not rounded, and a unit ("12.3K"). `dotOffset` is how many
/// decimals a number without a unit keeps, 0 or 1.
std::string ConvertToK(ZVInt t, int dotOffset = 0);
std::string ConvertToK(double value);
/// Rounds to a whole number first, halves to even.
std::string ConvertToKRound(double value);
/// The unit of 10^digits: "", K, M, B, AA ... ZZ, AAA ...
std::string GetDigitsSuffix(int digits);
/// Bytes outside ASCII become question marks.
std::string ASCIIToString(std::string bytes);
}  // namespace ToolKit

}  // namespace game
