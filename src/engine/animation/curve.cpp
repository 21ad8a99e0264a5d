/*
 * Evaluates a cubic Hermite curve through timed keys, and reads such curves from YAML. The binary
 * search and the division by the span both need strictly rising times. Read enforces that, and
 * code that fills Keys by itself has to do the same.
 */
#include "engine/animation/curve.h"

#include <algorithm>

namespace engine {

float Curve::Evaluate(float time) const {
  if (Keys.empty()) return 0;
  // Finds the first key later than `time`. Before the first key and after the last, the curve
  // holds their values.
  const auto next = std::ranges::upper_bound(Keys, time, {}, &CurveKey::Time);
  if (next == Keys.begin()) return next->Value;
  const CurveKey& from = *(next - 1);
  if (next == Keys.end()) return from.Value;
  const float span = next->Time - from.Time;
  const float t = (time - from.Time) / span;
  const float rest = 1 - t;
  // Between keys (0, 0) and (2, 4) with both tangents 2, time 0.5 gives t = 0.25: a bend of 0.375
  // plus 0.625 makes 1, on the straight line.
  const float bend = span * t * rest * (from.OutTangent * rest - next->InTangent * t);
  return from.Value + (next->Value - from.Value) * t * t * (3 - 2 * t) + bend;
}

void Codec<Curve>::Read(const Data& data, Curve& curve, const Reader&) {
  if (data.IsScalar()) {
    curve = Curve::Constant(data.AsFloat());
    return;
  }
  curve.Keys.clear();
  bool previousIsStraight = false;
  for (const Data& item : data.Items()) {
    const std::vector<Data>& numbers = item.Items();
    const bool isStraight = numbers.size() == 2;
    if (!isStraight && numbers.size() != 4) item.Fail("a key is [time, value] or [time, value, inTangent, outTangent]");
    CurveKey key{numbers[0].AsFloat(), numbers[1].AsFloat()};
    if (!isStraight) key = {key.Time, key.Value, numbers[2].AsFloat(), numbers[3].AsFloat()};
    if (!curve.Keys.empty()) {
      CurveKey& previous = curve.Keys.back();
      if (key.Time <= previous.Time) item.Fail("keys must be in order of time");
      const float slope = (key.Value - previous.Value) / (key.Time - previous.Time);
      // A straight key's outgoing slope is known only once the next key is read.
      if (previousIsStraight) previous.OutTangent = slope;
      if (isStraight) key.InTangent = slope;
    }
    curve.Keys.push_back(key);
    previousIsStraight = isStraight;
  }
}

}  // namespace engine
