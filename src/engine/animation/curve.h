/// A value over time, shaped by cubic keys.
#pragma once

#include <vector>

#include "engine/reflect/codec.h"

namespace engine {

struct CurveKey {
  float Time = 0;
  float Value = 0;
  float InTangent = 0;  ///< Slopes, in value per unit of time.
  float OutTangent = 0;
};

struct Curve {
  std::vector<CurveKey> Keys;  ///< In order of time.

  static Curve Constant(float value) { return {{{0, value}}}; }
  /// Straight from one value at time 0 to the other at time 1.
  static Curve Line(float from, float to) { return {{{0, from, 0, to - from}, {1, to, to - from, 0}}}; }

  /// Holds its end values outside its keys; 0 without keys.
  float Evaluate(float time) const;
};

/// A number, or a list of keys: `[time, value, inTangent, outTangent]`, or `[time, value]` for straight lines.
template <>
struct Codec<Curve> {
  static void Read(const Data& data, Curve& curve, const Reader&);
};

}  // namespace engine
