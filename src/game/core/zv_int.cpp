/// The big number's rarer paths and its display.
#include "game/core/zv_int.h"

#include <fmt/format.h>

#include <bit>
#include <cstdint>

#include "engine/base/log.h"
#include "engine/base/text.h"
#include "engine/reflect/type.h"

namespace game {
namespace {

constexpr int kDigitsPerUnit = 3;

/// Fifteen digits hide the binary error of a mantissa, so that cutting the text of 1.15 x 100 gives 115 and not 114.
std::string DecimalText(double value) { return fmt::format("{:.15g}", value); }

// Leading zeros, the sign and the point do not count as digits: "-12.345" becomes "-12.3" and
// "0.01234" becomes "0.0123". A shorter text comes back whole.
std::string CutToThreeDigits(const std::string& text) {
  constexpr int kShownDigits = 3;
  int counted = 0;
  for (auto at = text.find_first_not_of("-0."); at < text.size(); ++at) {
    if (text[at] != '.' && ++counted == kShownDigits) return text.substr(0, at + 1);
  }
  return text;
}

}  // namespace

void ZVInt::Describe(engine::Type<ZVInt>& type) {
  type.Field("Value", &ZVInt::Value);
  type.Field("Digits", &ZVInt::Digits);
}

void ZVInt::NormalizeFromAfar() {
  if (Value == 0) {
    // Zero needs a single form, since `==` compares both fields.
    Digits = 0;
    return;
  }
  if (std::abs(Value) < 0.1) {
    // One jump in place of many steps: 0.00123 has a logarithm of about -2.9, so `places` is -3
    // and the result is 1.23 x 10^-3.
    const int places = static_cast<int>(std::floor(std::log10(std::abs(Value))));
    Digits += places;
    Value *= std::pow(10.0, -places);
  }
  // Also where rounding left the step above a hair short of 1.
  if (std::abs(Value) < 1) {
    Value *= 10;
    --Digits;
  }
  while (std::abs(Value) >= 10) {
    // Dividing infinity leaves infinity, so the loop would never end without this test.
    if (std::isinf(Value)) {
      engine::Log::Error("严重错误， 值为Infinity");
      Value = 1;
    }
    Value /= 10;
    ++Digits;
  }
}

// A zero exponent never looks at the base, so even a base of 0 gives `One` without an error.
ZVInt ZVInt::GetValue(int n, float a) { return n == 0 ? One : GetValue(static_cast<float>(n), a); }

// Works through a^n = 10^(n x log10 a): the whole part of the power becomes the exponent, the rest
// the mantissa. 2^10 has the power 3.0103 and gives about 1.024 x 10^3. A base below 1 leaves a
// mantissa below 1: 0.5^1 gives 0.5 x 10^0.
ZVInt ZVInt::GetValue(float n, float a) {
  constexpr float kLargestExponent = 1e9f;
  // Rounded once from double precision, so that every maths library gives the same float.
  const float power = static_cast<float>(std::log10(static_cast<double>(a))) * n;
  // Written as a negation so that NaN, the logarithm of a negative base, is caught too. The limit
  // also keeps the cast to int in range.
  if (!(std::abs(power) < kLargestExponent)) {
    engine::Log::Error("ZVInt::GetValue cannot raise {} to the power {}", a, n);
    return One;
  }
  const int exponent = static_cast<int>(power);
  return {std::pow(10.0, static_cast<double>(power - static_cast<float>(exponent))), exponent};
}

void ZVInt::FloorToInt() {
  if (Digits < 0) {
    *this = Zero;
  } else if (Digits == 0) {
    Value = std::trunc(Value);
  } else {
    const std::string text = DecimalText(Value);
    const std::size_t point = text.find('.');
    // Keeps as many decimals as the exponent makes whole: 1.2345 x 10^2 is cut to 1.23 x 10^2.
    // With no more decimals than that, the number is whole already.
    if (point == std::string::npos || point + 1 + Digits >= text.size()) return;
    Value = engine::Parse<double>(text.substr(0, point + 1 + Digits)).value_or(Value);
  }
}

int ZVInt::CompareTo(ZVInt other) const {
  if (Digits != other.Digits) return Digits < other.Digits ? -1 : 1;
  if (Value < other.Value) return -1;
  return Value > other.Value ? 1 : 0;
}

int ZVInt::GetHashCode() const {
  // 0.0 and -0.0 are equal but differ in their bits, so zero gets a fixed hash.
  return Value == 0 ? 0 : Digits ^ static_cast<std::int32_t>(std::bit_cast<std::uint64_t>(Value));
}

std::string ZVInt::ToString() const { return fmt::format("{}*10^{}", DecimalText(Value), Digits); }

std::string ToolKit::ConvertToK(ZVInt t, int dotOffset) {
  if (t.Value == 0 || t.Digits <= -kDigitsPerUnit) return "0";

  constexpr float kShifts[] = {0.01f, 0.1f, 1, 10, 100};
  // The remainder keeps the sign of `Digits` and runs from -2 to 2, hence the offset of 2 into the
  // table. 1.234 x 10^4 has a shift of 1: 12.34 is cut to "12.3" and takes the unit of 10^3,
  // giving "12.3K".
  const int shift = t.Digits % kDigitsPerUnit;
  const std::string fullText = DecimalText(t.Value * kShifts[shift + 2]);
  // A mantissa a hair below 10 rounds up into the next unit; cut to three digits it would read ten times too small.
  if (fullText == "1000" || fullText == "-1000") return ConvertToK({std::copysign(1.0, t.Value), t.Digits + 1});

  std::string text = CutToThreeDigits(fullText);
  const std::string suffix = GetDigitsSuffix(t.Digits - shift);
  if (const std::size_t point = text.find('.'); suffix.empty() && point != std::string::npos) {
    // Only a number without a unit is shortened here: "1.23" becomes "1", or "1.2" with a
    // `dotOffset` of 1.
    text = text.substr(0, dotOffset == 0 ? point : point + 1 + dotOffset);
  }
  return text + suffix;
}

std::string ToolKit::ConvertToK(double value) { return ConvertToK(ToZVInt(value)); }

std::string ToolKit::ConvertToKRound(double value) { return ConvertToK(std::nearbyint(value)); }

std::string ToolKit::GetDigitsSuffix(int digits) {
  constexpr const char* kNamedUnits[] = {"", "K", "M", "B"};
  constexpr int kNamedCount = std::size(kNamedUnits);
  constexpr int kLetters = 26;

  if (digits < 0) return "";
  const int unit = digits / kDigitsPerUnit;
  if (unit < kNamedCount) return kNamedUnits[unit];

  const int index = unit - kNamedCount;
  const auto letter = [](int number) { return static_cast<char>('A' + number); };
  // The letters count in base 26 from 10^12: index 0 is AA, 1 is AB and 26 is BA. A third letter
  // appears from index 676, which is AAA.
  std::string letters{letter(index / kLetters % kLetters), letter(index % kLetters)};
  if (const int round = index / (kLetters * kLetters); round > 0) letters = letter(round - 1) + letters;
  return ASCIIToString(std::move(letters));
}

std::string ToolKit::ASCIIToString(std::string bytes) {
  constexpr unsigned char kLastAscii = 127;
  for (char& byte : bytes) {
    if (static_cast<unsigned char>(byte) > kLastAscii) byte = '?';
  }
  return bytes;
}

}  // namespace game
