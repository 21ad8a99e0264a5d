/// Bindings that drive a graphic's colour and an image's sprite.
#pragma once

#include "game/ui/framework/binding/binding.h"

namespace game {

/// The model gives a colour or its hex text.
class WidColorBinding : public WidBinding {
 public:
  std::vector<Reference> References() const override { return {{Path, Leaf::Color}}; }

  /// Takes "RRGGBB" or "RRGGBBAA", bare, after "#" or in brackets; a short text is padded with zeros. White on failure.
  static bool HexToColor(std::string_view h, Color& c);
  static std::string ColorToHex(Color c);
  void OnUIColorChange(Color color);

 private:
  void Bind() override;
  void OnChange() override;

  ViewBind::FoundProperty _property;
};

/// The model gives a sprite or its name. The image is enabled exactly while it has one.
class WidSpriteBinding : public WidBinding {
 public:
  std::vector<Reference> References() const override { return {{Path, Leaf::Sprite}}; }

 private:
  void Bind() override;
  void OnChange() override;
  std::shared_ptr<Sprite> BoundSprite() const;

  ViewBind::FoundProperty _property;
};

}  // namespace game
