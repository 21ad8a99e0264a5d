/// A sprite, or a plain rectangle of colour.
#pragma once

#include <memory>

#include "engine/ui/graphic.h"
#include "engine/ui/sprite.h"

namespace engine {

/// Which way an image grows with its fill amount. The circular ones start at the top.
enum class FillDirection { Right, Left, Up, Down, Clockwise, Anticlockwise };

class Image : public Graphic {
 public:
  /// Shows a blurred copy of everything behind it, times its colour, in place of the sprite.
  bool ShowsBlur = false;

  static void Describe(Type<Image>& type);

  const std::shared_ptr<Sprite>& GetSprite() const { return m_Sprite; }
  void SetSprite(const std::shared_ptr<Sprite>& sprite) { Change(m_Sprite, sprite); }
  float FillAmount() const { return m_FillAmount; }
  /// Clamped to 0..1; NaN counts as 0.
  void SetFillAmount(float amount) { Change(m_FillAmount, amount > 0 ? Clamp01(amount) : 0); }

  void Draw(const WidgetState& state, OverlayList& overlay) override;

 protected:
  void PopulateMesh(WidgetMesh& mesh) override;
  const Texture* Picture() const override;

 private:
  Rect Area() const;
  Rect FilledShare() const;
  void AddSlices(WidgetMesh& mesh, const Rect& area) const;
  void AddSector(WidgetMesh& mesh, const Rect& area) const;

  std::shared_ptr<Sprite> m_Sprite;
  FillDirection m_Fill = FillDirection::Right;
  float m_FillAmount = 1;
  float m_BorderScale = 1;
  bool m_KeepAspect = false;
};

}  // namespace engine
