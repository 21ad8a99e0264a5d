/// Breaks text into lines. Lengths are interface units; nothing here depends on a display.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.h"

namespace engine {

struct TextStyle {
  float Size = 32;
  bool Bold = false;
  float LineHeight = 1.3f;  ///< Times the size.
  bool RichText = true;     ///< Whether `<color=#RRGGBB>` (the "#" is optional) and `</color>` are tags.
};

struct PlacedCharacter {
  char32_t Code = 0;  ///< 0 for what has no picture: blanks, line breaks and the characters of tags.
  int Line = 0;
  float X = 0;  ///< From the start of its line.
  float Advance = 0;
  std::optional<Color> Tint = {};
};

struct TextLayout {
  /// One for every character of the text.
  std::vector<PlacedCharacter> Characters;
  /// Without the blanks at which a line was wrapped.
  std::vector<float> LineWidths;
  Vector2 Size{0};
};

/// Line breaks and other control characters, and the format characters that take no room (the zero-width space and
/// joiners, the word joiner): laid out with no width and no picture, so they need no glyph.
bool TakesNoRoom(char32_t code);

/// Latin text wraps at blanks and hyphens, Chinese between any two characters but before closing and after opening
/// punctuation. A word longer than the width is cut.
TextLayout LayOutText(std::u32string_view text, const TextStyle& style, std::optional<float> wrapWidth);

}  // namespace engine
