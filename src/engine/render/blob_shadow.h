/// A soft dark spot on the ground under a unit, for when the sun casts no shadows.
#pragma once

#include "engine/render/drawable.h"

namespace engine {

class BlobShadow : public Drawable {
 public:
  float Radius = 2;  ///< In the object's own units.
  float Opacity = 0.5f;
  float GroundHeight = 0;

  static void Describe(Type<BlobShadow>& type);
  void Submit(DrawQueue& queue) const override;
};

}  // namespace engine
