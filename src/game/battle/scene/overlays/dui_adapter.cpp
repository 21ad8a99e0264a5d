/*
 * Creates an interface object from a template under the life bar root, and moves and scales it
 * each frame to follow an anchor in the world. Creation happens at the start or at the first
 * request to show it, whichever can succeed first. The adapter owns that object and destroys it
 * with itself.
 */
#include "game/battle/scene/overlays/dui_adapter.h"

#include "engine/assets/template.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<DUIAdapter> kTypes;

}  // namespace

void DUIAdapter::Describe(Type<DUIAdapter>& type) {
  type.Base<WorldOverlay>();
  type.Field("uiPerfab", &DUIAdapter::uiPerfab);
  type.Field("bindMethod", &DUIAdapter::bindMethod);
  type.Field("defaultActive", &DUIAdapter::defaultActive);
  type.Field("AnchorTransfrom", &DUIAdapter::AnchorTransfrom);
  type.Field("offset", &DUIAdapter::offset);
}

void DUIAdapter::OnCreated() {
  if (!AnchorTransfrom) AnchorTransfrom = Owner();
}

void DUIAdapter::OnStart() {
  // If an earlier SetIsVisiable already made the object, Init returns false and that choice
  // stands.
  if (Init()) SetIsVisiable(defaultActive);
  TakeInterfaceCamera();
}

void DUIAdapter::OnDestroyed() {
  if (uiObj) uiObj->Destroy();
}

bool DUIAdapter::Init() {
  if (!Owner()->IsActive() || uiObj || !uiPerfab) return false;
  uiObj = Instantiate(*uiPerfab, UIManager::Instance()->HPRoot);
  uiObj->SetName(Owner()->Name());
  // Sent only after the object exists and has its name, since the bound method may use it.
  if (!bindMethod.empty()) Owner()->Send(bindMethod);
  TakeScaleRange();
  return true;
}

void DUIAdapter::SetIsVisiable(bool value) {
  // The default is overwritten too, so a choice made before the object could be created is the one
  // OnStart applies.
  isVisiable = defaultActive = value;
  if (value && !uiObj) Init();
  if (uiObj) uiObj->SetActive(value);
}

void DUIAdapter::OnUpdate() {
  if (isVisiable) SetPositionAndScale();
}

void DUIAdapter::SetPositionAndScale() {
  if (!_camera) TakeMainCamera();
  if (!uiObj || !HasCameras() || !AnchorTransfrom) return;
  // The offset is added before projection, so its size on screen changes with distance; the scale
  // is measured from the bare anchor.
  uiObj->SetPosition(InterfacePosition(AnchorTransfrom->Position() + offset));
  uiObj->SetLocalScale(ScaleAt(AnchorTransfrom->Position()));
}

}  // namespace game
