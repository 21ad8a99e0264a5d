/// A picture for the interface: an SVG or PNG file under sprites/.
#pragma once

#include <memory>

#include "engine/assets/assets.h"
#include "engine/ui/layout/edges.h"

namespace engine {

class Texture;

/// An SVG whose root has `data-border="28"` or `data-border="left top right bottom"` is drawn in nine slices.
class Sprite : public Asset {
 public:
  static constexpr std::string_view kKind = "sprites";

  explicit Sprite(const AssetFile& file);
  /// Throws on none.
  explicit Sprite(std::shared_ptr<Texture> texture);

  const std::shared_ptr<Texture>& GetTexture() const { return m_Texture; }
  /// In units.
  Vector2 Size() const;
  const Edges& Border() const { return m_Border; }
  bool IsSliced() const { return m_Border.Total() != Vector2(0); }

 private:
  std::shared_ptr<Texture> m_Texture;
  Edges m_Border;
};

}  // namespace engine
