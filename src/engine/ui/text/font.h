/// The interface's typeface: the measures of its characters, and their pictures in one shared texture.
#pragma once

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <unordered_map>

struct FT_FaceRec_;

namespace engine {

class Texture;

/// Which picture of a character is wanted. All lengths are whole quarters of a pixel.
struct GlyphKey {
  static constexpr int kStepsPerPixel = 4;

  char32_t Code = 0;
  int Size = 0;
  int Shift = 0;   ///< How far the pen stands to the right of a pixel's edge.
  int Stroke = 0;  ///< How much the shape is fattened on every side.

  auto operator<=>(const GlyphKey&) const = default;
};

struct Glyph {
  glm::vec2 Min{0};  ///< The bottom left corner, in pixels from the pen.
  glm::vec2 Max{0};
  glm::vec2 UvAtMin{0};
  glm::vec2 UvAtMax{0};
};

class Font {
 public:
  /// Throws when the system has no font at all.
  static Font& Get(bool bold);

  static const Texture& GlyphTexture();
  /// Rises when the texture filled up and was started afresh, which voids every `Glyph` given out before.
  static int GlyphGeneration();

  bool HasGlyph(char32_t code) const;
  /// As a share of the font size, unhinted, so that text breaks in the same places on every screen.
  float Advance(char32_t code);
  Glyph Render(const GlyphKey& key);

 private:
  explicit Font(bool bold);
  Glyph Rasterise(const GlyphKey& key);

  std::shared_ptr<FT_FaceRec_> m_Face;
  std::unordered_map<char32_t, float> m_Advances;
  std::map<GlyphKey, Glyph> m_Glyphs;
  int m_Generation = 0;
};

}  // namespace engine
