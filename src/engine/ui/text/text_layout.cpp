/*
 * Lays text out in one pass: LayOutText hands each tag or single character to a LineBreaker, which
 * places it at the pen and remembers the last spot where the line may end. Only when a character
 * overflows is the line closed there, and what was placed after that spot moves down. Tags work a
 * stack of colours whose top tints what follows. Every code point leaves one entry, so positions
 * in the layout match positions in the text.
 */
#include "engine/ui/text/text_layout.h"

#include <algorithm>

#include "engine/base/text.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

constexpr std::u32string_view kOpeningTag = U"<color=";
constexpr std::u32string_view kClosingTag = U"</color>";
constexpr std::u32string_view kNeverStartsALine = U"，。、；：？！）》」』】〉”’…～·％,.;:?!)]%";
constexpr std::u32string_view kNeverEndsALine = U"（《「『【〈“‘([";

bool IsBlank(char32_t code) { return code == U' ' || code == U'\t' || code == U'\u3000'; }

bool IsIdeographic(char32_t code) {
  return (code >= U'\u2E80' && code <= U'\uD7AF') || (code >= U'\uF900' && code <= U'\uFFEF');
}

bool MayBreakBetween(char32_t before, char32_t after) {
  // No break is offered before a blank, so in a run of blanks it falls after the last one.
  if (IsBlank(after) || kNeverStartsALine.find(after) != std::u32string_view::npos) return false;
  if (kNeverEndsALine.find(before) != std::u32string_view::npos) return false;
  // A hyphen allows a break before letters but not before digits: "well-known" may split, "3-4"
  // stays whole.
  return IsBlank(before) || (before == U'-' && after > U'9') || IsIdeographic(before) || IsIdeographic(after);
}

/// The length of the tag with which the text begins, once it has been applied to the colours; 0 when there is none.
std::size_t TakeTag(std::u32string_view text, std::vector<Color>& colors) {
  if (text.starts_with(kClosingTag)) {
    if (!colors.empty()) colors.pop_back();
    return kClosingTag.size();
  }
  if (!text.starts_with(kOpeningTag)) return 0;
  const std::size_t end = text.find(U'>');
  if (end == std::u32string_view::npos) return 0;
  const auto color = Color::FromHex(EncodeUtf8(text.substr(kOpeningTag.size(), end - kOpeningTag.size())));
  // An unreadable colour makes this no tag at all, and its characters are laid out as plain text.
  if (!color) return 0;
  colors.push_back(*color);
  return end + 1;
}

class LineBreaker {
 public:
  LineBreaker(const TextStyle& style, std::optional<float> wrapWidth)
      : m_Style(style), m_Font(Font::Get(style.Bold)), m_WrapWidth(wrapWidth) {}

  void AddUnseen(std::size_t count) { m_Layout.Characters.insert(m_Layout.Characters.end(), count, AtPen()); }

  void Add(char32_t code, std::optional<Color> tint) {
    if (TakesNoRoom(code)) {
      AddUnseen(1);
      if (code == U'\n') StartLine(Count(), m_Pen);
      return;
    }
    if (m_Pen > 0 && MayBreakBetween(m_Previous, code)) m_Break = {Count(), m_Inked};
    const float advance = m_Font.Advance(code == U'\t' ? U' ' : code) * m_Style.Size;
    // Blanks may hang past the edge, and a character wider than the whole line is still placed
    // once the pen is at 0, which also ends the loop. With width 100 and advances of 20, "a bcde"
    // overflows at e: the line closes before b with width 20, b to d move to 0, 20 and 40, and e
    // lands at 60.
    while (!IsBlank(code) && m_Pen > 0 && m_WrapWidth && m_Pen + advance > *m_WrapWidth) {
      const Break at = m_Break.value_or(Break{Count(), m_Inked});
      StartLine(at.Index, at.Width);
    }
    m_Layout.Characters.push_back({IsBlank(code) ? 0 : code, Line(), m_Pen, advance, tint});
    m_Pen += advance;
    if (!IsBlank(code)) m_Inked = m_Pen;
    m_Previous = code;
  }

  TextLayout Finish() {
    // The last line keeps its trailing blanks, and even empty text yields one line.
    m_Layout.LineWidths.push_back(m_Pen);
    m_Layout.Size = {std::ranges::max(m_Layout.LineWidths), Line() * m_Style.LineHeight * m_Style.Size};
    return std::move(m_Layout);
  }

 private:
  struct Break {
    std::size_t Index;
    float Width;
  };

  std::size_t Count() const { return m_Layout.Characters.size(); }
  int Line() const { return static_cast<int>(m_Layout.LineWidths.size()); }
  PlacedCharacter AtPen() const { return {.Line = Line(), .X = m_Pen}; }

  /// Ends the line before a character, and carries that and the later ones over.
  void StartLine(std::size_t first, float finishedWidth) {
    // Pushed first, because Line() counts the finished widths and the carried characters need the
    // new number.
    m_Layout.LineWidths.push_back(finishedWidth);
    m_Pen = 0;
    for (std::size_t index = first; index < Count(); ++index) {
      PlacedCharacter& character = m_Layout.Characters[index];
      character.Line = Line();
      character.X = m_Pen;
      m_Pen += character.Advance;
    }
    m_Inked = m_Pen;
    m_Break.reset();
  }

  const TextStyle& m_Style;
  Font& m_Font;
  std::optional<float> m_WrapWidth;
  TextLayout m_Layout;
  std::optional<Break> m_Break;
  float m_Pen = 0;
  float m_Inked = 0;  ///< The pen after the last character that was no blank.
  char32_t m_Previous = 0;
};

}  // namespace

bool TakesNoRoom(char32_t code) {
  return (code < U' ' && code != U'\t') || (code >= U'\u200B' && code <= U'\u200D') || code == U'\u2060' ||
         code == U'\uFEFF';
}

TextLayout LayOutText(std::u32string_view text, const TextStyle& style, std::optional<float> wrapWidth) {
  LineBreaker lines(style, wrapWidth);
  std::vector<Color> colors;
  while (!text.empty()) {
    if (const std::size_t tagLength = style.RichText ? TakeTag(text, colors) : 0) {
      lines.AddUnseen(tagLength);
      text.remove_prefix(tagLength);
    } else {
      lines.Add(text.front(), colors.empty() ? std::nullopt : std::optional(colors.back()));
      text.remove_prefix(1);
    }
  }
  return lines.Finish();
}

}  // namespace engine
