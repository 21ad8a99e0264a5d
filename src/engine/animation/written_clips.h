/// Clips that are written in a template rather than carried by a model. docs/simulation.md shows the form.
#pragma once

#include <memory>
#include <vector>

#include "engine/assets/clip.h"
#include "engine/reflect/codec.h"

namespace engine {

using WrittenClips = std::shared_ptr<const std::vector<Clip>>;

template <>
struct Codec<WrittenClips> {
  static void Read(const Data& data, WrittenClips& clips, const Reader& reader);
};

}  // namespace engine
