#include "engine/render/gpu/image_cache.h"

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <queue>
#include <thread>

namespace engine::gpu {
namespace {

constexpr int kPageSide = 2048;
constexpr std::size_t kPageBudget = 4;
/// Filtering reaches one pixel past a sprite's edge.
constexpr int kBorder = 1;
constexpr int kShelfStep = 16;
/// Even a small picture takes a millisecond or two.
constexpr int kQuickOnesPerFrame = 6;

/// The power of two at which to rasterise, so that the picture is shrunk by less than half and hardly ever enlarged.
int LevelFor(const Texture& texture, float magnification) {
  constexpr float kToleratedEnlargement = 1.1f;
  constexpr float kSmallestScale = 1 / 16.0f;
  const float largestScale = texture.IsVector() ? 4 : 1;
  const float scale = std::fmin(std::fmax(magnification / kToleratedEnlargement, kSmallestScale), largestScale);
  int level = static_cast<int>(std::ceil(std::log2(scale)));
  while (std::ldexp(std::max(texture.Width(), texture.Height()), level) > kPageSide - 2 * kBorder) --level;
  return level;
}

/// The highest level, up to the wanted one, at which rasterising takes no noticeable part of a frame. A PNG costs
/// the same at every level.
int QuickLevelFor(const Texture& texture, int level) {
  constexpr double kQuickPixels = 64 * 64;
  while (texture.IsVector() && std::ldexp(texture.Width() * texture.Height(), 2 * level) > kQuickPixels) --level;
  return level;
}

Bitmap RasteriseWithBorder(const Texture* texture, int level) {
  const Bitmap source = texture->Rasterise(std::ldexp(1.0f, level));
  Bitmap bordered{source.Width + 2 * kBorder, source.Height + 2 * kBorder, PixelFormat::Rgba, {}};
  bordered.Pixels.resize(4uL * bordered.Width * bordered.Height);
  auto out = bordered.Pixels.begin();
  for (int y = -kBorder; y < source.Height + kBorder; ++y) {
    const auto row = source.Pixels.begin() + 4 * source.Width * std::clamp(y, 0, source.Height - 1);
    out = std::copy_n(row, 4, out);
    out = std::copy_n(row, 4 * source.Width, out);
    out = std::copy_n(row + 4 * (source.Width - 1), 4, out);
  }
  return bordered;
}

/// A few threads that rasterise in turn, so that a screen full of new pictures costs its frame no thread starts.
class Rasterisers {
 public:
  static Rasterisers& Get() {
    // Never destroyed, as the pictures' threads were not before: a picture may still be under way at exit.
    static Rasterisers& rasterisers = *new Rasterisers;
    return rasterisers;
  }

  /// The texture must live until the picture is made.
  std::future<Bitmap> Rasterise(const Texture& texture, int level) {
    std::packaged_task<Bitmap()> job([&texture, level] { return RasteriseWithBorder(&texture, level); });
    std::future<Bitmap> picture = job.get_future();
    {
      const std::lock_guard lock(m_Mutex);
      m_Waiting.push(std::move(job));
    }
    m_Arrived.notify_one();
    return picture;
  }

 private:
  Rasterisers() {
    const unsigned count = std::clamp(std::thread::hardware_concurrency() / 2, 2u, 8u);
    for (unsigned i = 0; i < count; ++i) std::thread(&Rasterisers::Work, this).detach();
  }

  void Work() {
    for (;;) {
      std::unique_lock lock(m_Mutex);
      m_Arrived.wait(lock, [this] { return !m_Waiting.empty(); });
      std::packaged_task<Bitmap()> job = std::move(m_Waiting.front());
      m_Waiting.pop();
      lock.unlock();
      job();
    }
  }

  std::mutex m_Mutex;
  std::condition_variable m_Arrived;
  std::queue<std::packaged_task<Bitmap()>> m_Waiting;
};

}  // namespace

ImageCache::ImageCache()
    : m_White(Texture::Create(1, 1, PixelFormat::Rgba)), m_Clear(Texture::Create(1, 1, PixelFormat::Rgba)) {
  constexpr std::uint8_t kWhite[] = {255, 255, 255, 255};
  m_White->Update(0, 0, 1, 1, kWhite);
}

Region ImageCache::Sprite(const Texture* texture, float magnification) {
  if (texture && texture->IsUpdatable()) return {&Whole(texture)};
  if (!texture) return PackedNow(*m_White, 0);
  const int level = LevelFor(*texture, magnification);
  if (m_Regions.contains({texture->Serial(), level})) return PackedNow(*texture, level);
  if (QuickLevelFor(*texture, level) == level && m_QuickOnesLeft-- > 0) return PackedNow(*texture, level);
  RasteriseAside(*texture, level);
  return DraftOf(*texture, level);
}

/// The sharpest picture at hand, or else a small one made now, or else, in a frame that has made enough, none.
Region ImageCache::DraftOf(const Texture& texture, int level) {
  const auto next = m_Regions.lower_bound({texture.Serial() + 1, std::numeric_limits<int>::min()});
  if (next != m_Regions.begin() && std::prev(next)->first.first == texture.Serial()) return std::prev(next)->second;
  return m_QuickOnesLeft-- > 0 ? PackedNow(texture, QuickLevelFor(texture, level)) : PackedNow(*m_Clear, 0);
}

bool ImageCache::AwaitSharpPictures() {
  for (const auto& [key, job] : m_Jobs) job.Picture.wait();
  return !m_Jobs.empty();
}

Region ImageCache::PackedNow(const Texture& texture, int level) {
  Region& region = m_Regions[{texture.Serial(), level}];
  if (!region.Source) region = Pack(RasteriseWithBorder(&texture, level));
  return region;
}

void ImageCache::RasteriseAside(const Texture& texture, int level) {
  const auto [entry, isNew] = m_Jobs.try_emplace({texture.Serial(), level});
  if (!isNew) return;
  entry->second.Source = texture.shared_from_this();
  entry->second.Picture = Rasterisers::Get().Rasterise(texture, level);
}

void ImageCache::PackFinishedJobs() {
  for (auto entry = m_Jobs.begin(); entry != m_Jobs.end();) {
    std::future<Bitmap>& picture = entry->second.Picture;
    if (picture.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
      const auto finished = m_Jobs.extract(entry++);
      m_Regions[finished.key()] = Pack(picture.get());
    } else {
      ++entry;
    }
  }
}

const Image& ImageCache::Whole(const Texture* texture) {
  const Texture& source = texture ? *texture : *m_White;
  auto found = m_Singles.find(source.Serial());
  if (found == m_Singles.end()) {
    const Bitmap bitmap = source.Rasterise(1);
    Image image({bitmap.Width, bitmap.Height}, bitmap.Format);
    image.Upload({0, 0}, bitmap);
    if (!source.IsUpdatable()) image.Repeat();
    found =
        m_Singles.emplace(source.Serial(), Single{source.weak_from_this(), std::move(image), source.Revision()}).first;
  }
  Single& single = found->second;
  if (single.Revision != source.Revision()) {
    const Texture::Band changes = source.ChangesSince(std::exchange(single.Revision, source.Revision()));
    single.Picture.Upload({0, changes.Top}, changes.Rows);
  }
  return single.Picture;
}

void ImageCache::BeginFrame() {
  std::erase_if(m_Singles, [](const auto& entry) { return entry.second.Source.expired(); });
  if (m_Pages.size() > kPageBudget) {
    // Start afresh: what still shows is packed again as it is drawn.
    m_Regions.clear();
    m_Shelves.clear();
    m_Pages.clear();
  }
  PackFinishedJobs();
  m_QuickOnesLeft = kQuickOnesPerFrame;
}

/// The bitmap has its border already.
Region ImageCache::Pack(const Bitmap& bitmap) {
  const glm::ivec2 size(bitmap.Width, bitmap.Height);
  Shelf& shelf = ShelfFor(size);
  const glm::ivec2 at = shelf.Cursor;
  shelf.Cursor.x += size.x;
  shelf.Page->Upload(at, bitmap);
  constexpr float kTexel = 1.0f / kPageSide;
  return {shelf.Page, glm::vec2(at + kBorder) * kTexel, glm::vec2(size - 2 * kBorder) * kTexel};
}

ImageCache::Shelf& ImageCache::ShelfFor(glm::ivec2 size) {
  const int height = (size.y + kShelfStep - 1) / kShelfStep * kShelfStep;
  for (Shelf& shelf : m_Shelves) {
    const bool isSnug = shelf.Height >= height && shelf.Height < 2 * height;
    if (isSnug && shelf.Cursor.x + size.x <= kPageSide) return shelf;
  }
  if (m_Pages.empty() || m_PageUsedHeight + height > kPageSide) {
    m_Pages.emplace_back(glm::ivec2(kPageSide), PixelFormat::Rgba);
    m_PageUsedHeight = 0;
  }
  m_Shelves.push_back({&m_Pages.back(), {0, m_PageUsedHeight}, height});
  m_PageUsedHeight += height;
  return m_Shelves.back();
}

}  // namespace engine::gpu
