/*
 * Reads curves from YAML and compares their value at a given time with one worked out by hand.
 */
#include "engine/animation/curve.h"

#include <gmock/gmock.h>

#include "engine/reflect/type.h"

namespace engine {
namespace {

Curve ReadCurve(std::string_view yaml) { return FromData<Curve>(Data::ParseYaml(yaml)); }

TEST(Curves, FollowTheirKeysAndTangents) {
  // A key is time, value, and optionally the slopes into and out of it. Outside the keys the end
  // value holds, and no keys give 0.
  const struct {
    const char* Yaml;
    float Time;
    float Value;
  } kCases[] = {
      {"[]", 1, 0},
      {"3", -5, 3},
      {"[[0, 0], [2, 4], [3, 0]]", 0.5f, 1},
      {"[[0, 0], [2, 4], [3, 0]]", 2.25f, 3},
      {"[[0, 1], [2, 4]]", 9, 4},
      {"[[0, 0, 0, 0], [1, 1, 0, 0]]", 0.25f, 0.15625f},
      {"[[0, 0, 0, 0], [2, 8, 12, 0]]", 1.5f, 3.375f},  // The cube of the time.
  };
  for (const auto& [yaml, time, value] : kCases) EXPECT_FLOAT_EQ(ReadCurve(yaml).Evaluate(time), value) << yaml;
  // Key times must rise, and a key with only one slope is refused.
  EXPECT_THROW(ReadCurve("[[1, 0], [1, 2]]"), DataError);
  EXPECT_THROW(ReadCurve("[[1, 0, 2]]"), DataError);
}

}  // namespace
}  // namespace engine
