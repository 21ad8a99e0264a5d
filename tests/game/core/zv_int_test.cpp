/// The big number: arithmetic, order, powers and display.
#include "game/core/zv_int.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/base/log.h"

namespace game {

// GoogleTest finds this through the namespace of its argument, so it has to stand in game itself
// and not in the unnamed namespace below.
void PrintTo(const ZVInt& number, std::ostream* out) { *out << number.ToString(); }

namespace {

using ToolKit::ConvertToK;

TEST(ZVInt, ResultsAreNormalised) {
  // Each pair is a computed result and its mantissa and exponent. For example, 20 - 1000 = -980
  // must come out as {-9.8, 2}, and 1e20 + 1 stays 1e20 because a double cannot hold the
  // difference.
  const std::pair<ZVInt, ZVInt> cases[] = {
      {ZVInt(0.5f), {5, -1}},
      {ZVInt(-250), {-2.5, 2}},
      {ToZVInt(0.00025), {2.5, -4}},
      {ToZVInt(123456789), {1.23456789, 8}},
      {ZVInt::Zero * ZVInt(5, 3), {0, 0}},
      {ZVInt(9) + ZVInt(2), {1.1, 1}},
      {ZVInt(2, 1) - ZVInt(1, 3), {-9.8, 2}},
      {ZVInt(1, 3) - ZVInt(1, 3), {0, 0}},
      {ZVInt(1, 20) + ZVInt::One, {1, 20}},
      {ZVInt::Zero + ZVInt(5, -30), {5, -30}},
      {ZVInt(5, -1) - 1.0f, {-5, -1}},
      {1.0f - ZVInt(1.5, 2), {-1.49, 2}},
      {ZVInt(1, 25) - 2e24f, {8, 24}},
      {ZVInt(4, 1500) * ZVInt(5, 1500), {2, 3001}},
      {ZVInt(2, 5) / ZVInt(4, 2), {5, 2}},
      {1.0 / ZVInt(4, 2), {2.5, -3}},
  };
  for (const auto& [result, expected] : cases) {
    // The mantissa may be off by rounding, but the exponent is compared exactly: an error there is
    // a factor of ten.
    EXPECT_NEAR(result.Value, expected.Value, 1e-6) << expected.ToString();
    EXPECT_EQ(result.Digits, expected.Digits) << expected.ToString();
  }
  // The logarithm of an exact power of ten can round to either side of a whole number, so each one
  // is tried for a mantissa that is a place off.
  for (int digits = -300; digits < 0; ++digits) {
    const double mantissa = ToZVInt(std::pow(10.0, digits)).Value;
    EXPECT_TRUE(mantissa >= 1 && mantissa < 10) << digits;
  }
}

/// Sums and products as the plain rules put them: align by powers of ten, then shift the point one place at a time.
ZVInt PlainlyNormalised(double value, int digits) {
  // Zero is taken out first, for its logarithm is minus infinity.
  if (value == 0) return ZVInt::Zero;
  if (std::abs(value) < 1) {
    // For 0.025 the logarithm is about -1.6, rounded down to -2. The exponent drops by 2 and the
    // value times 100 becomes 2.5.
    const int places = static_cast<int>(std::floor(std::log10(std::abs(value))));
    digits += places;
    value *= std::pow(10.0, -places);
  }
  while (std::abs(value) >= 10) {
    value /= 10;
    ++digits;
  }
  return {value, digits};
}

ZVInt PlainSum(ZVInt l, ZVInt r) {
  // The number with the smaller exponent is scaled down to the larger one, so the power cannot
  // overflow. With a gap of thousands it becomes 0 and the smaller number vanishes.
  const int d = l.Digits - r.Digits;
  if (d >= 0) return PlainlyNormalised(l.Value + r.Value * std::pow(10.0, -d), l.Digits);
  return PlainlyNormalised(l.Value * std::pow(10.0, d) + r.Value, r.Digits);
}

TEST(ZVInt, QuickSumsAndProductsGiveThePlainResults) {
  std::vector<ZVInt> numbers{ZVInt::Zero};
  // 9.999999999999998 is the last double below 10, and 4.999 and 5.0 lie on either side of a carry
  // when doubled.
  for (const double mantissa : {1.0, 1.5, 2.25, 4.999, 5.0, 9.75, 9.999999999999998}) {
    // The exponents put gaps of 15 to 21 places between the numbers, around the roughly 16 digits
    // that a double holds, where a small addend stops counting.
    for (const int digits : {-40, -3, -1, 0, 1, 2, 15, 16, 19, 20, 21, 300, 3000}) {
      numbers.emplace_back(mantissa, digits);
      numbers.emplace_back(-mantissa, digits);
    }
  }
  // Where rounding leaves the plain result a hair below 1, the quick one is shifted on into the range.
  const auto expectPlain = [](ZVInt quick, ZVInt plain, const std::string& what) {
    if (plain.Value == 0 || std::abs(plain.Value) >= 1) {
      EXPECT_EQ(quick, plain) << what;
    } else {
      EXPECT_EQ(quick, ZVInt(plain.Value * 10, plain.Digits - 1)) << what;
    }
  };
  // Every ordered pair is tried, 183 * 183 of them, so each branch also sees its operands
  // exchanged.
  for (const ZVInt& l : numbers) {
    for (const ZVInt& r : numbers) {
      const std::string pair = l.ToString() + ", " + r.ToString();
      expectPlain(l + r, PlainSum(l, r), "sum of " + pair);
      expectPlain(l - r, PlainSum(l, -r), "difference of " + pair);
      expectPlain(l * r, PlainlyNormalised(l.Value * r.Value, l.Digits + r.Digits), "product of " + pair);
    }
  }
}

TEST(ZVInt, OperatorsFollowTheNumberLine) {
  // Zero has exponent 0, yet it must sort below 0.5 with its exponent of -1. Negative numbers run
  // the other way: the larger exponent is the smaller number.
  const std::vector<ZVInt> rising{{-3, 5}, {-2, 5}, {-9, 1}, {-1, -3}, {0, 0}, {5, -1}, {1, 0}, {9, 0}, {2, 400}};
  for (std::size_t i = 0; i < rising.size(); ++i) {
    for (std::size_t j = 0; j < rising.size(); ++j) {
      const ZVInt l = rising[i], r = rising[j];
      // The position in the rising list says what each operator must answer, including for a
      // number compared with itself.
      EXPECT_EQ(std::tuple(l<r, l <= r, l == r, l >= r, l> r), std::tuple(i<j, i <= j, i == j, i >= j, i> j))
          << l.ToString() << " against " << r.ToString();
    }
  }
  // CompareTo has an order of its own: it puts zero after 0.5, where the operators above put it
  // before. The two cannot be exchanged in a sort.
  EXPECT_EQ(ZVInt::Zero.CompareTo({5, -1}), 1);
}

TEST(ZVInt, PowersAreSinglePrecisionAndNotNormalised) {
  EXPECT_EQ(ZVInt::GetValue(0, -1), ZVInt::One);
  // The exponent comes first and the base second: 10 to the power of 2 is {1, 2}.
  EXPECT_EQ(ZVInt::GetValue(2, 10), ZVInt(1, 2));
  // 0.5 stays {0.5, 0} here, while normalising would make it {5, -1}.
  EXPECT_EQ(ZVInt::GetValue(1, 0.5f).Digits, 0);
  EXPECT_NEAR(ZVInt::GetValue(1, 0.5f).Value, 0.5, 1e-6);

  ZVInt kills = ZVInt::GetValue(1, 1.5f) * 10;
  kills.FloorToInt();
  // The power falls just short of 1.5 in single precision, so ten times it is a little below 15
  // and the floor is 14.
  EXPECT_EQ(kills, ZVInt(1.4, 1));
}

TEST(ZVInt, ImpossibleOperationsAreLoggedAndGoOn) {
  engine::Log::Capture log;
  // A division by zero logs an error and keeps the dividend's amount: 0.1 * 10^4 is the same 1000.
  EXPECT_EQ(ZVInt(1, 3) / ZVInt::Zero, ZVInt(0.1, 4));
  EXPECT_EQ(ZVInt::GetValue(3, 0), ZVInt::One);
  // A negative base has no real square root, so 1 stands in for a result that would not be a
  // number.
  EXPECT_EQ(ZVInt::GetValue(0.5f, -2), ZVInt::One);
  EXPECT_EQ(log.Errors, 3);
}

TEST(ZVInt, WholeNumbersSurviveFlooringAndDisplay) {
  // Scaling a mantissa back up can land a hair below the whole number, and cutting would then show
  // one less. Each number below 1000 is tried, as no unit hides the last digit there.
  for (int whole = 0; whole < 1000; ++whole) {
    ZVInt floored = ToZVInt(whole + 0.7);
    floored.FloorToInt();
    EXPECT_EQ(ConvertToK(floored), std::to_string(whole));
    EXPECT_EQ(ConvertToK(ToZVInt(whole)), std::to_string(whole));
  }
}

TEST(ZVInt, DisplayCutsToThreeDigitsAndAUnit) {
  // After K, M and B the letters start at 10^12 and advance every three places. 10^87 is 25 steps
  // on, so AZ. ZZ is step 675 at 10^2037, so 10^2039 shows as 100ZZ and 10^2040 begins AAA.
  const std::pair<ZVInt, const char*> cases[] = {
      {{1, 3}, "1K"},        {{1.5, 3}, "1.5K"},   {{1.2399, 4}, "12.3K"}, {{-1.23456, 5}, "-123K"},
      {{1.009, 6}, "1.00M"}, {{1, 9}, "1B"},       {{1, 12}, "1AA"},       {{1, 87}, "1AZ"},
      {{1, 90}, "1BA"},      {{1, 2039}, "100ZZ"}, {{1, 2040}, "1AAA"},    {{1, 3000}, "1AMI"},
      {{1.275, 1}, "12"},    {{5, -1}, "0"},       {{5, -3}, "0"},         {{9.999999999999998, 5}, "1M"},
      {-ZVInt::Zero, "0"},
  };
  for (const auto& [number, text] : cases) EXPECT_EQ(ConvertToK(number), text) << number.ToString();

  // Digits are cut and not rounded: 12.75 shows as 12.7 with one decimal, and as 12 above with
  // none.
  EXPECT_EQ(ConvertToK({1.275, 1}, 1), "12.7");
  EXPECT_EQ(ConvertToK({5, -1}, 1), "0.5");
  // Halves go to the even neighbour in this variant: 2.5 becomes 2 and 3.5 becomes 4.
  EXPECT_EQ(ToolKit::ConvertToKRound(2.5), "2");
  EXPECT_EQ(ToolKit::ConvertToKRound(3.5), "4");
}

}  // namespace
}  // namespace game
