/// The base of every component that a camera can see.
#pragma once

#include "engine/scene/component.h"

namespace engine {

class DrawQueue;

class Drawable : public Component {
 public:
  /// Lets each enabled drawable on one of the layers add itself.
  static void SubmitAll(DrawQueue& queue, LayerMask layers);

  /// Called only when a frame is drawn, so it must change nothing that the game reads.
  virtual void Submit(DrawQueue& queue) const = 0;

 protected:
  void OnEnabled() override;
  void OnDisabled() override;

 private:
  std::size_t m_Slot = 0;
};

}  // namespace engine
