/*
 * Finds a system font through fontconfig, draws its glyphs with FreeType and packs them into one
 * coverage texture shared by both weights. Font::Render() answers from its cache or goes through
 * Rasterise(), Store() and the sheet. A full sheet starts again from the top and raises its
 * generation, which voids the texture coordinates handed out before. Each font then drops its
 * cached glyphs at its next rendering, and whoever holds a Glyph must compare generations too.
 */
#include "engine/ui/text/font.h"

#include <fontconfig/fontconfig.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/texture.h"

namespace engine {
namespace {

constexpr const char* kFamily = "Noto Sans CJK SC";
// FreeType counts in 64ths of a pixel: at 4 steps per pixel, one step would be 16.
constexpr int kFreeTypeUnitsPerStep = 64 / GlyphKey::kStepsPerPixel;

/// Glyph pictures packed on shelves.
class GlyphSheet {
 public:
  static constexpr int kSide = 2048;

  const Texture& Picture() const { return *m_Texture; }
  int Generation() const { return m_Generation; }

  /// Returns where the top left corner went.
  glm::ivec2 Add(glm::ivec2 size, const std::vector<std::uint8_t>& pixels) {
    Shelf& shelf = ShelfFor(size);
    const glm::ivec2 corner(shelf.Used, shelf.Top);
    shelf.Used += size.x;
    m_Texture->Update(corner.x, corner.y, size.x, size.y, pixels);
    return corner;
  }

 private:
  struct Shelf {
    int Top, Height, Used;
  };

  // Heights are rounded up to a multiple of 4, so 13 becomes 16 and glyphs of nearly the same
  // height share a shelf.
  Shelf& ShelfFor(glm::ivec2 size) {
    constexpr int kHeightStep = 4;
    const int height = (size.y + kHeightStep - 1) / kHeightStep * kHeightStep;
    for (Shelf& shelf : m_Shelves) {
      if (shelf.Height == height && shelf.Used + size.x <= kSide) return shelf;
    }
    const int top = m_Shelves.empty() ? 0 : m_Shelves.back().Top + m_Shelves.back().Height;
    if (top + height <= kSide) return m_Shelves.emplace_back(Shelf{top, height, 0});
    // The old pixels stay until overwritten, so coordinates of the previous generation may come to
    // show other glyphs.
    m_Shelves.clear();
    ++m_Generation;
    return m_Shelves.emplace_back(Shelf{0, height, 0});
  }

  std::shared_ptr<Texture> m_Texture = Texture::Create(kSide, kSide, PixelFormat::Coverage);
  std::vector<Shelf> m_Shelves;
  int m_Generation = 0;
};

GlyphSheet& Sheet() {
  static GlyphSheet sheet;
  return sheet;
}

FT_Library Library() {
  // Font's constructor calls this, so the library is made before the fonts are complete and
  // destroyed after them, as their faces need it.
  static const auto library = [] {
    FT_Library made = nullptr;
    if (FT_Init_FreeType(&made) != 0) throw std::runtime_error("cannot start FreeType");
    return std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)>(made, FT_Done_FreeType);
  }();
  return library.get();
}

struct FontFile {
  std::string Path;
  int Index = 0;
};

FontFile FindFontFile(bool bold) {
  using Pattern = std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)>;
  const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcInitLoadConfigAndFonts(), FcConfigDestroy);
  const Pattern wanted(FcNameParse(reinterpret_cast<const FcChar8*>(kFamily)), FcPatternDestroy);
  FcPatternAddInteger(wanted.get(), FC_WEIGHT, bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
  FcConfigSubstitute(config.get(), wanted.get(), FcMatchPattern);
  FcDefaultSubstitute(wanted.get());
  FcResult result = FcResultNoMatch;
  const Pattern match(FcFontMatch(config.get(), wanted.get(), &result), FcPatternDestroy);
  FcChar8* path = nullptr;
  // Fontconfig returns the closest match, which may be of another family, so this fails only when
  // it has nothing to offer.
  if (!match || FcPatternGetString(match.get(), FC_FILE, 0, &path) != FcResultMatch) {
    throw std::runtime_error(std::string("no font found; install ") + kFamily);
  }
  // Copied here, because the path belongs to the match, which is freed on return.
  FontFile file{reinterpret_cast<const char*>(path)};
  FcPatternGetInteger(match.get(), FC_INDEX, 0, &file.Index);
  return file;
}

void Fatten(FT_Glyph& shape, int steps) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(Library(), &stroker) != 0) return;
  FT_Stroker_Set(stroker, steps * kFreeTypeUnitsPerStep, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  // Replaces the shape with its outer border, grown by the steps on every side, and frees the old
  // one.
  FT_Glyph_StrokeBorder(&shape, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

Glyph Store(const FT_BitmapGlyphRec& picture) {
  constexpr int kMargin = 1;  // Clear pixels all round, so that filtering never picks up a neighbour.
  const FT_Bitmap& bitmap = picture.bitmap;
  const glm::ivec2 size = glm::ivec2(bitmap.width, bitmap.rows) + 2 * kMargin;
  // A space has no pixels and takes no room on the sheet; it and a picture too large for the sheet
  // get an empty glyph.
  if (bitmap.width == 0 || size.x > GlyphSheet::kSide || size.y > GlyphSheet::kSide) return {};
  std::vector<std::uint8_t> pixels(size.x * size.y);
  for (unsigned row = 0; row < bitmap.rows; ++row) {
    std::copy_n(bitmap.buffer + row * bitmap.pitch, bitmap.width, &pixels[(row + kMargin) * size.x + kMargin]);
  }
  const glm::vec2 corner = Sheet().Add(size, pixels);
  // With top 10 and 12 rows the quad runs from -3 to 11, the margin included. Here y goes up but
  // in the texture it goes down, so the minimum takes the picture's bottom edge.
  const glm::vec2 min(picture.left - kMargin, picture.top + kMargin - size.y);
  constexpr float kTexel = 1.0f / GlyphSheet::kSide;
  return {.Min = min,
          .Max = min + glm::vec2(size),
          .UvAtMin = (corner + glm::vec2(0, size.y)) * kTexel,
          .UvAtMax = (corner + glm::vec2(size.x, 0)) * kTexel};
}

}  // namespace

Font& Font::Get(bool bold) {
  static Font regularFont(false);
  static Font boldFont(true);
  return bold ? boldFont : regularFont;
}

const Texture& Font::GlyphTexture() { return Sheet().Picture(); }

int Font::GlyphGeneration() { return Sheet().Generation(); }

Font::Font(bool bold) {
  const FontFile file = FindFontFile(bold);
  FT_Face face = nullptr;
  if (FT_New_Face(Library(), file.Path.c_str(), file.Index, &face) != 0) {
    throw std::runtime_error("cannot read the font " + file.Path);
  }
  m_Face.reset(face, FT_Done_Face);
}

bool Font::HasGlyph(char32_t code) const { return FT_Get_Char_Index(m_Face.get(), code) != 0; }

float Font::Advance(char32_t code) {
  const auto [entry, isNew] = m_Advances.try_emplace(code);
  if (isNew) {
    FT_Fixed advance = 0;
    // Unscaled font units over the em size give an advance in ems, whatever size was last set on
    // the face: 500 of 1000 is 0.5.
    FT_Get_Advance(m_Face.get(), FT_Get_Char_Index(m_Face.get(), code), FT_LOAD_NO_SCALE, &advance);
    entry->second = static_cast<float>(advance) / m_Face->units_per_EM;
  }
  return entry->second;
}

Glyph Font::Render(const GlyphKey& key) {
  if (const auto known = m_Glyphs.find(key); known != m_Glyphs.end() && m_Generation == GlyphGeneration()) {
    return known->second;
  }
  // Rasterising comes before the check, as it may itself start a new generation; the glyphs cached
  // so far are then dropped and this one is kept.
  const Glyph glyph = Rasterise(key);
  if (std::exchange(m_Generation, GlyphGeneration()) != GlyphGeneration()) m_Glyphs.clear();
  return m_Glyphs[key] = glyph;
}

Glyph Font::Rasterise(const GlyphKey& key) {
  FT_Face face = m_Face.get();
  FT_Glyph shape = nullptr;
  // With no resolution given FreeType assumes 72 dpi, so a point is a pixel.
  if (FT_Set_Char_Size(face, 0, key.Size * kFreeTypeUnitsPerStep, 0, 0) != 0 ||
      FT_Load_Char(face, key.Code, FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP) != 0 ||
      FT_Get_Glyph(face->glyph, &shape) != 0) {
    return {};
  }
  if (key.Stroke > 0) Fatten(shape, key.Stroke);
  FT_Vector shift{key.Shift * kFreeTypeUnitsPerStep, 0};
  const bool drawn = FT_Glyph_To_Bitmap(&shape, FT_RENDER_MODE_NORMAL, &shift, /*destroy=*/true) == 0;
  // Taken only now, because the conversion replaces the pointer; if it fails, this frees the
  // outline.
  const std::unique_ptr<FT_GlyphRec, decltype(&FT_Done_Glyph)> owner(shape, FT_Done_Glyph);
  return drawn ? Store(*reinterpret_cast<FT_BitmapGlyph>(shape)) : Glyph{};
}

}  // namespace engine
