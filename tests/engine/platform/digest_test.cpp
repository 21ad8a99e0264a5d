/// The encodings against their published values.
#include "engine/platform/digest.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(Digest, MatchesKnownValues) {
  EXPECT_EQ(Md5Hex("a"), "0cc175b9c0f1b6a831c399e269772661");
  EXPECT_EQ(PercentEncode("a-Z 铁&+/="), "a-Z%20%E9%93%81%26%2B%2F%3D");
  // The explicit length of 4 keeps the zero bytes, which would otherwise end the string.
  const std::pair<std::string, std::string> cases[] = {
      {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {std::string("\xff\xfe\0\0", 4), "//4AAA=="}};
  for (const auto& [bytes, text] : cases) {
    EXPECT_EQ(Base64Encode(bytes), text);
    // A line break at the end is accepted.
    EXPECT_EQ(Base64Decode(text + "\n"), bytes);
  }
}

TEST(Digest, RefusesWhatIsNotBase64) {
  // Padding is missing, misplaced or followed by more data; the last text has a valid length but
  // characters outside the alphabet.
  for (const char* text : {"Zg", "Zg=a", "Z===", "====", "Zg==Zg==", "<html>xx"}) {
    EXPECT_FALSE(Base64Decode(text)) << text;
  }
}

}  // namespace
}  // namespace engine
