/*
 * Lays text out in lines, shrinks it to fit and makes one quad per character. Lines() fills the
 * cache that the rest reads, m_Lines and m_ShownSize together, and it holds until the text or the
 * rectangle's size changes. PenAt and PlaceGlyph read that cache without refreshing it, so Lines()
 * has to run before them. The mesh also goes stale by itself when the pixel density or the glyph
 * generation changes.
 */
#include "engine/ui/label.h"

#include <algorithm>

#include "engine/ui/canvas.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/text/font.h"

namespace engine {
namespace {

const Registered<Label> kTypes;

/// How far the baseline lies below the middle of its line, times the font size: capitals and ideographs look centred.
constexpr float kBaselineDrop = 0.37f;
/// Units by which text may exceed its room, so that a rectangle fitted to it is not found too small by rounding.
constexpr float kSlack = 0.01f;

int textsLaidOut = 0;

int ToSteps(float units) {
  return static_cast<int>(std::lround(units * Canvas::PixelsPerUnit() * GlyphKey::kStepsPerPixel));
}

}  // namespace

void Label::Describe(Type<Label>& type) {
  type.Base<Graphic>();
  type.Field("Text", &Label::m_Text);
  type.Field("Size", &Label::m_Size);
  type.Field("MinSize", &Label::m_MinSize);
  type.Field("LineHeight", &Label::m_LineHeight);
  type.Field("Align", &Label::m_Align);
  type.Field("Bold", &Label::m_Bold);
  type.Field("Wrap", &Label::m_Wrap);
  type.Field("Shrink", &Label::m_Shrink);
  type.Field("RichText", &Label::m_RichText);
}

void Label::SetText(std::string text) {
  if (text == m_Text) return;
  m_Text = std::move(text);
  MarkTextDirty();
}

void Label::SetFontSize(float size) {
  if (std::exchange(m_Size, size) != size) MarkTextDirty();
}

void Label::SetWrap(bool wrap) {
  if (std::exchange(m_Wrap, wrap) != wrap) MarkTextDirty();
}

void Label::MarkTextDirty() {
  m_LinesRoom.reset();
  MarkMeshDirty();
  if (IsActiveAndEnabled()) Layout::MarkContentDirty(Transform());
}

const TextLayout& Label::Lines() {
  // An empty m_LinesRoom equals no size, so resetting it forces a new layout.
  if (m_LinesRoom == Transform().Size()) return m_Lines;
  m_ShownSize = m_Size;
  m_Lines = LayOut(m_ShownSize, m_Wrap);
  // Every step lays out the whole text again: from 32 down to 18 that is up to 14 more layouts.
  // The loop may end at the minimum with text that still does not fit, which Overflows reports.
  while (m_Shrink && m_ShownSize > m_MinSize && !Fits(m_Lines)) {
    m_ShownSize = std::max(m_ShownSize - 1, m_MinSize);
    m_Lines = LayOut(m_ShownSize, m_Wrap);
  }
  m_LinesRoom = Transform().Size();
  return m_Lines;
}

float Label::ShownFontSize() {
  Lines();
  return m_ShownSize;
}

bool Label::Overflows() { return !Fits(Lines()); }

Rect Label::CharacterBox(std::size_t index) {
  const std::vector<PlacedCharacter>& characters = Lines().Characters;
  const int lastLine = static_cast<int>(m_Lines.LineWidths.size()) - 1;
  // The box past the end stands after the last line, so there must be at least one line width,
  // even for empty text.
  const PlacedCharacter character =
      index < characters.size() ? characters[index] : PlacedCharacter{.Line = lastLine, .X = m_Lines.LineWidths.back()};
  // PenAt returns a point on the baseline; adding the drop back gives the middle of the line.
  const Vector2 middle = PenAt(character.Line, character.X) + Vector2(0, kBaselineDrop * m_ShownSize);
  const float halfHeight = m_LineHeight * m_ShownSize / 2;
  return {middle - Vector2(0, halfHeight), middle + Vector2(character.Advance, halfHeight)};
}

int Label::TextsLaidOut() { return textsLaidOut; }

// Measured at the full font size, not the shrunken one. The width ignores wrapping, while the
// height wraps at the present width, which must therefore be settled first.
std::optional<float> Label::PreferredLength(int axis) { return LayOut(m_Size, m_Wrap && axis == 1).Size[axis]; }

void Label::PopulateMesh(WidgetMesh& mesh) {
  // Both are stored before any glyph is placed: PlaceGlyph divides by the density, and if
  // rendering advances the generation, the mesh counts as stale and is made again.
  m_MeshPixelsPerUnit = Canvas::PixelsPerUnit();
  m_MeshGlyphGeneration = Font::GlyphGeneration();
  for (const PlacedCharacter& character : Lines().Characters) {
    const Glyph glyph = PlaceGlyph(character, 0);
    // A character's own tint replaces the label's colour but is still multiplied by its alpha, so
    // coloured text fades along.
    const Color color = character.Tint ? *character.Tint * Color().WithAlpha(GetColor().a) : GetColor();
    AddQuad(mesh, {glyph.Min, glyph.Max}, {glyph.UvAtMin, glyph.UvAtMax}, color);
  }
}

void Label::PopulateOutline(const Outline& outline, const WidgetMesh& mesh, WidgetMesh& underlay) {
  constexpr std::size_t kBottomLeft = 3;
  // The rim shrinks with the text: at size 32 shown as 24, a width of 3 becomes 2.25.
  const float share = m_ShownSize / m_Size;
  const Vector2 offset = glm::round(outline.Offset * share * m_MeshPixelsPerUnit) / m_MeshPixelsPerUnit;
  // Quads and characters share their indices, and the smaller count applies because an effect may
  // have cut the mesh short.
  for (std::size_t index = 0; index < std::min(mesh.size() / 4, m_Lines.Characters.size()); ++index) {
    const PlacedCharacter& character = m_Lines.Characters[index];
    if (character.Code == 0) continue;
    const WidgetVertex& corner = mesh[index * 4 + kBottomLeft];
    const Vector2 shift = corner.Position - PlaceGlyph(character, 0).Min + offset;  // Follows the mesh effects.
    const Glyph rim = PlaceGlyph(character, outline.Width * share);
    AddQuad(underlay, {rim.Min + shift, rim.Max + shift}, {rim.UvAtMin, rim.UvAtMax},
            outline.GetColor() * Color().WithAlpha(corner.Tint.a));
  }
}

const Texture* Label::Picture() const { return &Font::GlyphTexture(); }

bool Label::MeshIsStale() const {
  return Graphic::MeshIsStale() || m_MeshPixelsPerUnit != Canvas::PixelsPerUnit() ||
         m_MeshGlyphGeneration != Font::GlyphGeneration();
}

TextLayout Label::LayOut(float size, bool wrap) {
  ++textsLaidOut;
  const TextStyle style{.Size = size, .Bold = m_Bold, .LineHeight = m_LineHeight, .RichText = m_RichText};
  return LayOutText(DecodeUtf8(DisplayedText()), style,
                    wrap ? std::optional(Transform().Size().x + kSlack) : std::nullopt);
}

bool Label::Fits(const TextLayout& lines) const {
  const Vector2 room = Transform().Size() + kSlack;
  // The height of a single line is not held against it, so one line shrinks for its width alone.
  return lines.Size.x <= room.x && (lines.Size.y <= room.y || lines.LineWidths.size() == 1);
}

Vector2 Label::PenAt(int line, float x) const {
  const Rect& rect = Transform().LocalRect();
  const Vector2 spare = rect.Size() - Vector2(m_Lines.LineWidths[line], m_Lines.Size.y);
  // Each line is aligned by its own width, but vertically the block moves as a whole. If the text
  // is too large, the spare room is negative and the excess spreads according to the alignment.
  const Vector2 corner = rect.Min + spare * PointOf(m_Align);
  // Lines count from the top while y grows upwards. At size 32, with a line height of 1.3 and a
  // block 41.6 high, the first baseline lies 41.6 - (0.65 + 0.37) * 32 = 8.96 above the block's
  // lower edge.
  return corner + Vector2(x, m_Lines.Size.y - ((line + 0.5f) * m_LineHeight + kBaselineDrop) * m_ShownSize);
}

Glyph Label::PlaceGlyph(const PlacedCharacter& character, float stroke) const {
  const Vector2 pen = PenAt(character.Line, character.X) * m_MeshPixelsPerUnit;
  // The quad sits on whole pixels and the horizontal remainder is drawn into the glyph: a pen at
  // 10.6 gives pixel 10 and a shift of 0.6. Rounding down keeps that shift from being negative.
  const Vector2 pixel(std::floor(pen.x), std::round(pen.y));
  Glyph glyph;
  if (character.Code != 0) {
    const int shift = static_cast<int>((pen.x - pixel.x) * GlyphKey::kStepsPerPixel);
    glyph = Font::Get(m_Bold).Render({character.Code, ToSteps(m_ShownSize), shift, ToSteps(stroke)});
  }
  glyph.Min = (glyph.Min + pixel) / m_MeshPixelsPerUnit;
  glyph.Max = (glyph.Max + pixel) / m_MeshPixelsPerUnit;
  return glyph;
}

}  // namespace engine
