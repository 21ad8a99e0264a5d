/// Pictures to draw with. Nothing is decoded until something is drawn, so a run with no display pays only for sizes.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/assets/assets.h"

namespace engine {

enum class PixelFormat {
  Rgba,      ///< Four bytes a pixel.
  Coverage,  ///< One byte a pixel: white with that opacity, as glyphs are.
};

/// Pixels in memory, top row first, rows tightly packed.
struct Bitmap {
  int Width = 0;
  int Height = 0;
  PixelFormat Format = PixelFormat::Rgba;
  std::vector<std::uint8_t> Pixels;

  int BytesPerPixel() const { return Format == PixelFormat::Rgba ? 4 : 1; }
  /// Throws when the file cannot be written.
  void SavePng(const std::filesystem::path& file) const;
};

/// Texture coordinates run from (0, 0) at the top left of the picture to (1, 1) at its bottom right.
class Texture : public Asset {
 public:
  static constexpr std::string_view kKind = "sprites";

  explicit Texture(const AssetFile& file);
  /// A PNG or SVG file. Throws when it is missing or is neither.
  static std::shared_ptr<Texture> FromFile(const std::filesystem::path& file);
  /// The contents of a PNG or SVG file; none when they are neither.
  static std::shared_ptr<Texture> FromBytes(std::string bytes, std::string name = {});
  /// A transparent picture to be filled in with `Update`.
  static std::shared_ptr<Texture> Create(int width, int height, PixelFormat format);

  /// The natural size: a PNG's pixels, an SVG's declared width and height.
  int Width() const { return m_Width; }
  int Height() const { return m_Height; }
  PixelFormat Format() const { return m_Canvas.Format; }
  /// The PNG or SVG text that the texture was made from; empty for one made by `Create`.
  const std::string& Encoded() const { return m_Encoded; }
  bool IsUpdatable() const { return m_Encoded.empty(); }
  bool IsVector() const { return m_IsVector; }

  /// Replaces a rectangle (from the top left) of a texture made by `Create`. Throws when it does not fit.
  void Update(int x, int y, int width, int height, std::span<const std::uint8_t> pixels);
  /// Rises with every `Update`.
  std::uint64_t Revision() const { return m_Revision; }
  /// The band of whole rows that holds every `Update` after `revision`, colours multiplied by opacity.
  struct Band {
    int Top = 0;
    Bitmap Rows;
  };
  Band ChangesSince(std::uint64_t revision) const;
  /// Never shared by two textures, unlike an address.
  std::uint64_t Serial() const { return m_Serial; }

  /// The picture at `scale` times its natural size, colours multiplied by opacity. Only an SVG is ever enlarged.
  Bitmap Rasterise(float scale) const;

 private:
  Texture() = default;
  /// Whether the bytes are a usable picture.
  bool Adopt(std::string bytes);

  static inline std::uint64_t s_LastSerial = 0;

  std::uint64_t m_Serial = ++s_LastSerial;
  std::uint64_t m_Revision = 0;
  std::string m_Encoded;
  Bitmap m_Canvas;
  std::vector<std::uint64_t> m_RowRevisions;
  int m_Width = 0;
  int m_Height = 0;
  bool m_IsVector = false;
};

}  // namespace engine
