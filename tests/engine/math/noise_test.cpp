#include "engine/math/noise.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

// Camera shake reads the noise along lines of whole x.
TEST(PerlinNoise, VariesSmoothlyAboutAHalfAlongEachWholeLine) {
  for (int line = 0; line < 6; ++line) {
    std::vector<float> samples;
    for (int i = 0; i < 4000; ++i) samples.push_back(PerlinNoise(line, i * 0.01f));
    for (size_t i = 1; i < samples.size(); ++i) ASSERT_NEAR(samples[i], samples[i - 1], 0.02f);
    EXPECT_LT(std::ranges::min(samples), 0.3f);
    EXPECT_GT(std::ranges::max(samples), 0.7f);
  }
}

}  // namespace
}  // namespace engine
