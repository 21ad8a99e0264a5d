/// Text in a rectangle.
#pragma once

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/layout/edges.h"
#include "engine/ui/text/text_layout.h"

namespace engine {

struct Glyph;

/// Its mesh has one quad for each character (not byte) of the displayed text; those of blanks, line breaks and colour
/// tags are empty and stand at the pen. Text that is too large shrinks, unless told otherwise. It takes no touches
/// until `TouchTarget` is set.
class Label : public Graphic {
 public:
  Label() { TouchTarget = false; }

  static void Describe(Type<Label>& type);

  const std::string& Text() const { return m_Text; }
  void SetText(std::string text);
  float FontSize() const { return m_Size; }
  void SetFontSize(float size);
  void SetAlignment(Alignment alignment) { Change(m_Align, alignment); }
  void SetWrap(bool wrap);

  /// The lines as they are shown, after any shrinking.
  const TextLayout& Lines();
  float ShownFontSize();
  /// Whether the text is larger than the rectangle even so.
  bool Overflows();
  /// The room that a character takes on its line, in the label's own space. Past the end, the empty box there.
  Rect CharacterBox(std::size_t index);
  /// How many times all labels have laid out their text so far.
  static int TextsLaidOut();

  std::optional<float> PreferredLength(int axis) override;

 protected:
  /// What is laid out and drawn. Call MarkTextDirty when the answer changes for another reason than SetText.
  virtual std::string DisplayedText() { return m_Text; }
  void MarkTextDirty();

  void PopulateMesh(WidgetMesh& mesh) override;
  void PopulateOutline(const Outline& outline, const WidgetMesh& mesh, WidgetMesh& underlay) override;
  const Texture* Picture() const override;
  bool MeshIsStale() const override;
  bool SnapsToPixels() const override { return true; }

 private:
  TextLayout LayOut(float size, bool wrap);
  bool Fits(const TextLayout& lines) const;
  Vector2 PenAt(int line, float x) const;
  /// The character's picture, with its corners in the label's own space.
  Glyph PlaceGlyph(const PlacedCharacter& character, float stroke) const;

  std::string m_Text;
  float m_Size = 32;
  float m_MinSize = 18;
  float m_LineHeight = 1.3f;
  Alignment m_Align = Alignment::Center;
  bool m_Bold = false;
  bool m_Wrap = false;
  bool m_Shrink = true;
  bool m_RichText = true;

  TextLayout m_Lines;
  float m_ShownSize = 0;
  std::optional<Vector2> m_LinesRoom;  ///< The size for which the lines hold; none after a change of the text.
  float m_MeshPixelsPerUnit = 0;
  int m_MeshGlyphGeneration = 0;
};

}  // namespace engine
