/// Sits on an object of the battle, and keeps an interface object of its own over it.
#pragma once

#include <string>

#include "game/battle/scene/overlays/world_overlay.h"

namespace game {

class DUIAdapter : public WorldOverlay {
 public:
  /// `{template: Name}`.
  Handle<SceneObject> uiPerfab;
  /// A described method of this object's components, called once `uiObj` exists.
  std::string bindMethod;
  bool defaultActive = false;
  Handle<SceneObject> AnchorTransfrom;
  /// In world units.
  Vector3 offset;
  /// Made when it is first needed.
  Handle<SceneObject> uiObj;

  static void Describe(Type<DUIAdapter>& type);

  bool Init();
  bool IsVisiable() const { return isVisiable; }
  void SetIsVisiable(bool value);
  void SetPositionAndScale();

 private:
  void OnCreated() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnDestroyed() override;

  bool isVisiable = true;
};

}  // namespace game
