/// Keeps textures on the GPU: sprites packed together at the size at which they show, the others on their own.
#pragma once

#include <deque>
#include <future>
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

  /// `magnification` is screen pixels for each pixel of the natural size. No texture gives plain white. A picture that
  /// would hold the frame up is rasterised on another thread, and a draft stands in for it meanwhile.
  Region Sprite(const Texture* texture, float magnification);
  /// After this the next frame needs none of the drafts given out so far. False when there were none.
  bool AwaitSharpPictures();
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
  /// Let go only once its picture is made, and on this thread.
  struct Job {
    std::shared_ptr<const Object> Source;
    std::future<Bitmap> Picture;

    ~Job() {
      if (Picture.valid()) Picture.wait();
    }
  };
  /// A texture, and the power of two at which it is rasterised.
  using Key = std::pair<std::uint64_t, int>;

  Region PackedNow(const Texture& texture, int level);
  Region DraftOf(const Texture& texture, int level);
  void RasteriseAside(const Texture& texture, int level);
  void PackFinishedJobs();
  Region Pack(const Bitmap& bitmap);
  Shelf& ShelfFor(glm::ivec2 size);

  std::shared_ptr<Texture> m_White;
  std::shared_ptr<Texture> m_Clear;
  std::unordered_map<std::uint64_t, Single> m_Singles;
  std::map<Key, Region> m_Regions;
  std::map<Key, Job> m_Jobs;
  int m_QuickOnesLeft = 0;  ///< How many more pictures this frame may rasterise itself.
  std::deque<Image> m_Pages;
  std::deque<Shelf> m_Shelves;
  int m_PageUsedHeight = 0;
};

}  // namespace engine::gpu
