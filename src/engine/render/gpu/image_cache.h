/// Keeps textures on the GPU: sprites packed together at the size at which they show, the others on their own.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <unordered_map>

#include "engine/render/gpu/device.h"

namespace engine::gpu {

/// Where a texture lies within an image.
struct Region {
  const Image* Source = nullptr;
  glm::vec2 Origin{0};
  glm::vec2 Extent{1};

  glm::vec2 Map(glm::vec2 uv) const { return Origin + uv * Extent; }
};

class ImageCache {
 public:
  ImageCache();

  /// `magnification` is screen pixels for each pixel of the natural size. No texture gives plain white.
  Region Sprite(const Texture* texture, float magnification);
  /// The texture on an image of its own, which tiles. No texture gives plain white.
  const Image& Whole(const Texture* texture);
  /// Frees what is no longer wanted. Regions and images given out before are void.
  void BeginFrame();

 private:
  struct Single {
    std::weak_ptr<const Object> Source;
    Image Picture;
    std::uint64_t Revision;
  };
  struct Shelf {
    Image* Page;
    glm::ivec2 Cursor;
    int Height;
  };

  Region Pack(const Bitmap& bitmap);
  Shelf& ShelfFor(glm::ivec2 size);

  std::shared_ptr<Texture> m_White;
  std::unordered_map<std::uint64_t, Single> m_Singles;
  /// By texture and the power of two at which it was rasterised.
  std::map<std::pair<std::uint64_t, int>, Region> m_Regions;
  std::deque<Image> m_Pages;
  std::deque<Shelf> m_Shelves;
  int m_PageUsedHeight = 0;
};

}  // namespace engine::gpu
