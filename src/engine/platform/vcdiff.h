/// A decoder for VCDIFF (RFC 3284) deltas that use the default code table and no secondary compressor.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

struct DeltaError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// Answers the target that `delta` makes of `source`. Throws DeltaError on a malformed delta, and on one whose target
/// would be larger than `largestTarget`. The format has no checksum and no end mark: a delta cut off exactly between
/// two windows, or with a changed literal, decodes to something else. Safe on any thread.
std::string ApplyDelta(std::string_view source, std::string_view delta, std::size_t largestTarget = 256 << 20);

}  // namespace engine
