/*
 * Turns PNG and SVG files, or pixels written by the program, into bitmaps whose colours are
 * multiplied by opacity. Loading reads no more than the picture's size and keeps the encoded
 * bytes; Rasterise decodes them anew at each call. A texture made by Create has a canvas instead,
 * where Update stamps the rows it touches with a rising revision and ChangesSince finds the band
 * of rows stamped later than a given one. An empty m_Encoded tells the two sorts apart.
 */
#include "engine/render/texture.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <optional>
#include <pugixml.hpp>
#include <sstream>
#include <stdexcept>

namespace engine {
namespace {

constexpr int kLargestSide = 8192;

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

struct Size {
  int Width = 0;
  int Height = 0;

  // The upper limit also keeps byte counts within an int: 8192 * 8192 * 4 is 268435456. A PNG side
  // too large for an int turns negative in PngSize and is refused here as well.
  bool IsUsable() const { return Width > 0 && Height > 0 && Width <= kLargestSide && Height <= kLargestSide; }
};

std::optional<Size> PngSize(std::string_view bytes) {
  constexpr std::size_t kWidthAt = 16;
  constexpr std::size_t kHeightAt = 20;
  // The length check reaches to the end of the height, bytes 20 to 23, so both reads below stay
  // inside the buffer.
  if (!bytes.starts_with("\x89PNG\r\n\x1a\n") || bytes.size() < kHeightAt + 4) return std::nullopt;
  const auto bigEndianAt = [&](std::size_t offset) {
    std::uint32_t value = 0;
    // Copied out rather than read through a pointer, since the offset need not be aligned for an
    // integer. PNG stores its numbers with the high byte first.
    std::memcpy(&value, bytes.data() + offset, sizeof value);
    return static_cast<int>(SDL_SwapBE32(value));
  };
  return Size{bigEndianAt(kWidthAt), bigEndianAt(kHeightAt)};
}

std::optional<Size> SvgSize(std::string_view bytes) {
  pugi::xml_document document;
  document.load_buffer(bytes.data(), bytes.size());
  const pugi::xml_node svg = document.child("svg");
  if (!svg) return std::nullopt;
  float left = 0, top = 0, width = 0, height = 0;
  // The view box stands in for a missing width or height attribute: "0 0 24 24" with neither gives
  // 24 by 24. With no view box either, the size stays 0 and Adopt refuses the picture.
  std::istringstream(svg.attribute("viewBox").as_string()) >> left >> top >> width >> height;
  return Size{ToInt(svg.attribute("width").as_float(width)), ToInt(svg.attribute("height").as_float(height))};
}

/// A damaged picture gives one transparent pixel: it may have come from the network, long before it is drawn.
Bitmap ToBitmap(SDL_Surface* decoded) {
  // Takes ownership of the decoded surface, which is null when decoding failed.
  const Surface source(decoded, SDL_FreeSurface);
  const Surface rgba(source ? SDL_ConvertSurfaceFormat(decoded, SDL_PIXELFORMAT_RGBA32, 0) : nullptr, SDL_FreeSurface);
  if (!rgba) return {1, 1, PixelFormat::Rgba, {0, 0, 0, 0}};
  Bitmap bitmap{rgba->w, rgba->h, PixelFormat::Rgba, {}};
  for (int y = 0; y < rgba->h; ++y) {
    // Rows are copied one by one because a surface's pitch may exceed its width times 4, while a
    // Bitmap has no padding.
    const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
    bitmap.Pixels.insert(bitmap.Pixels.end(), row, row + rgba->w * 4);
  }
  return bitmap;
}

Bitmap Premultiplied(Bitmap bitmap) {
  if (bitmap.Format != PixelFormat::Rgba) return bitmap;
  for (std::size_t pixel = 0; pixel < bitmap.Pixels.size(); pixel += 4) {
    const int opacity = bitmap.Pixels[pixel + 3];
    for (std::size_t channel = pixel; channel < pixel + 3; ++channel) {
      // Adding 127 rounds to the nearest value: 201 at opacity 128 gives 25855 / 255 = 101, where
      // plain division would give 100. Full opacity leaves a channel as it was.
      bitmap.Pixels[channel] = static_cast<std::uint8_t>((bitmap.Pixels[channel] * opacity + 127) / 255);
    }
  }
  return bitmap;
}

// Averages blocks of 2 by 2 pixels, rounding to nearest. An odd last column or row is dropped, so
// a width of 5 becomes 2. Both sides must be at least 2, or the result is empty; the loop in
// Rasterise sees to that.
Bitmap Halved(const Bitmap& source) {
  Bitmap half{source.Width / 2, source.Height / 2, source.Format, {}};
  const int step = source.BytesPerPixel();
  const int stride = source.Width * step;
  for (int y = 0; y < half.Height; ++y) {
    for (int x = 0; x < half.Width; ++x) {
      const std::uint8_t* block = &source.Pixels[2 * y * stride + 2 * x * step];
      for (int i = 0; i < step; ++i) {
        half.Pixels.push_back((block[i] + block[i + step] + block[i + stride] + block[i + stride + step] + 2) / 4);
      }
    }
  }
  return half;
}

}  // namespace

void Bitmap::SavePng(const std::filesystem::path& file) const {
  const Uint32 format = Format == PixelFormat::Rgba ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_INDEX8;
  // The surface borrows Pixels instead of copying them, so it must not outlive this bitmap.
  const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(Pixels.data()), Width, Height,
                                                           8 * BytesPerPixel(), Width * BytesPerPixel(), format),
                        SDL_FreeSurface);
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
    throw std::runtime_error(fmt::format("cannot write {}: {}", file.string(), SDL_GetError()));
  }
}

Texture::Texture(const AssetFile& file) {
  if (!Adopt(file.ReadBytes())) throw std::runtime_error(fmt::format("{} is no PNG or SVG picture", file.ShortPath));
  SetName(file.Name);
}

std::shared_ptr<Texture> Texture::FromFile(const std::filesystem::path& file) {
  return std::make_shared<Texture>(AssetFile{.Name = file.stem(), .Path = file, .ShortPath = file.filename()});
}

std::shared_ptr<Texture> Texture::FromBytes(std::string bytes, std::string name) {
  const std::shared_ptr<Texture> texture(new Texture);
  texture->SetName(std::move(name));
  return texture->Adopt(std::move(bytes)) ? texture : nullptr;
}

bool Texture::Adopt(std::string bytes) {
  const std::optional<Size> pngSize = PngSize(bytes);
  const std::optional<Size> size = pngSize ? pngSize : SvgSize(bytes);
  // Members are set only after this check, so a refused picture leaves the texture as it was.
  if (!size || !size->IsUsable()) return false;
  m_Encoded = std::move(bytes);
  m_Width = size->Width;
  m_Height = size->Height;
  m_IsVector = !pngSize;
  return true;
}

std::shared_ptr<Texture> Texture::Create(int width, int height, PixelFormat format) {
  if (!Size{width, height}.IsUsable()) throw std::invalid_argument("unusable texture size");
  std::shared_ptr<Texture> texture(new Texture);
  texture->m_Width = width;
  texture->m_Height = height;
  texture->m_Canvas = {width, height, format, {}};
  texture->m_Canvas.Pixels.resize(static_cast<std::size_t>(width) * height * texture->m_Canvas.BytesPerPixel());
  // Every row starts at revision 0, so a fresh canvas reports no changes since revision 0.
  texture->m_RowRevisions.resize(height);
  return texture;
}

void Texture::Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels) {
  const std::size_t step = m_Canvas.BytesPerPixel();
  const bool fits =
      x >= 0 && y >= 0 && width >= 0 && height >= 0 && x + width <= m_Canvas.Width && y + height <= m_Canvas.Height;
  // The size is computed only once negative sides are ruled out, as they would wrap in unsigned
  // arithmetic. A texture made from a file has a canvas of 0 by 0, so a rectangle with any area is
  // refused.
  if (!fits || pixels.size() < step * width * height) throw std::out_of_range("texture update does not fit");
  for (int row = 0; row < height; ++row) {
    std::copy_n(pixels.begin() + row * width * step, width * step,
                m_Canvas.Pixels.begin() + ((y + row) * m_Width + x) * step);
  }
  std::fill_n(m_RowRevisions.begin() + y, height, ++m_Revision);
}

// Trims unchanged rows from both ends, but keeps those in between: if rows 2 and 7 of 10 changed,
// Top is 2 and the band has 6 rows. With no change the band has no rows. The canvas itself keeps
// its plain colours, as the multiplication works on a copy.
Texture::Band Texture::ChangesSince(std::uint64_t revision) const {
  int top = 0;
  int bottom = m_Canvas.Height;
  while (top < bottom && m_RowRevisions[top] <= revision) ++top;
  while (top < bottom && m_RowRevisions[bottom - 1] <= revision) --bottom;
  const auto row = [&](int y) { return m_Canvas.Pixels.begin() + y * m_Width * m_Canvas.BytesPerPixel(); };
  return {top, Premultiplied({m_Width, bottom - top, Format(), {row(top), row(bottom)}})};
}

Bitmap Texture::Rasterise(float scale) const {
  if (IsUpdatable()) return Premultiplied(m_Canvas);
  SDL_RWops* stream = SDL_RWFromConstMem(m_Encoded.data(), static_cast<int>(m_Encoded.size()));
  if (m_IsVector) {
    // Rounds up and never reaches 0: a side of 10 at scale 0.25 becomes 3 pixels.
    const auto scaled = [&](int side) { return std::max(1, static_cast<int>(std::ceil(side * scale))); };
    SDL_Surface* decoded = IMG_LoadSizedSVG_RW(stream, scaled(m_Width), scaled(m_Height));
    // The SVG loader leaves the stream open, unlike the PNG call below, which is told to free it.
    SDL_RWclose(stream);
    return Premultiplied(ToBitmap(decoded));
  }
  [[maybe_unused]] static const int decoder = IMG_Init(IMG_INIT_PNG);  // Once, since threads may get here together.
  Bitmap bitmap = Premultiplied(ToBitmap(IMG_Load_RW(stream, /*freesrc=*/1)));
  // Shrinks by halves only and stops before falling below the scale: 0.2 goes to 0.4 and then 0.8,
  // so a width of 100 comes back as 25, not 20. Halving after multiplication keeps the colour of
  // transparent pixels from bleeding into their neighbours.
  for (; scale <= 0.5f && bitmap.Width > 1 && bitmap.Height > 1; scale *= 2) bitmap = Halved(bitmap);
  return bitmap;
}

}  // namespace engine
