/// A unit's life bar. It is pooled, and hides by scale, which costs no activation.
#pragma once

#include "game/battle/scene/overlays/world_overlay.h"

namespace engine {
class Graphic;
}

namespace game {

class HPAdapter : public WorldOverlay {
 public:
  Handle<SceneObject> AnchorTransfrom;
  /// In interface units.
  Vector3 offset;
  bool defaultActive = false;
  bool useScaleEffect = false;
  /// Fades the bar while something covers its unit.
  bool hideEffect = false;
  bool ignoreZ = false;
  float minAlpha = 0.2f;
  float updateCD = 0.2f;  ///< Seconds between two tests for cover.

  static void Describe(Type<HPAdapter>& type);

  bool Init();
  bool IsVisiable() const { return isVisiable; }
  void SetIsVisiable(bool value);
  void SetAnchorTransform(SceneObject* target) { AnchorTransfrom = target; }
  void makeInvisible(float alpha);
  void alphaUpdate(Vector2 screenPos);

 private:
  void OnCreated() override;
  void OnEnabled() override { TakeMainCamera(); }
  void OnStart() override;
  void OnLateUpdate() override;
  void FadeUnderCover(Vector3 anchor);

  Handle<Graphic> _uiroot;
  bool isVisiable = true;
  float _alpha = 0;
  float idealAlpha = 1;
  double lastUpdateTime = 0;
};

}  // namespace game
