/*
 * Ties a screen's view to its view model and switches the pair on and off. Creation gathers the
 * view's raycasters, fits the notch object and hands the new view model to the root context. Show
 * and Hide then change input, blur, camera, listeners and the object itself, with IsShowProperty
 * guarding both against repeated calls.
 */
#include "game/ui/framework/screen.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/widget.h"
#include "game/core/messenger.h"
#include "game/ui/framework/binding/data_context.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/framework/view_manager.h"

namespace game {

void UIBaseView::Describe(Type<UIBaseView>& type) {
  type.Field("UIShowType", &UIBaseView::UIShowType);
  type.Field("UIHideType", &UIBaseView::UIHideType);
  type.Field("UILayer", &UIBaseView::UILayer);
  type.Field("ListenerLifeWithoutView", &UIBaseView::ListenerLifeWithoutView);
}

void UIBaseView::OnCreated() {
  RootContext = GetComponent<WidRootContext>();
  NotchTransform = Owner()->FindChild("Notch");
  for (Raycaster* raycaster : Owner()->GetComponentsInChildren<Raycaster>()) {
    // A raycaster that belongs to a screen embedded below this one is left out, so switching this
    // screen's input does not touch the other's.
    if (raycaster->Owner()->GetComponentInParent<UIBaseView>() == this) m_GraphicRaycasters.emplace_back(raycaster);
  }
  if (NotchTransform) {
    const UIManager* manager = UIManager::Instance();
    NotchTransform->GetComponent<RectTransform>()->SetOffsets(manager->UINotchMinPosition, manager->UINotchMaxPosition);
  }
  InitContext(CreateControl());
}

void UIBaseView::InitContext(std::shared_ptr<UIBaseControl> control) {
  Control = std::move(control);
  RootContext->SetContext(Control);
  // These listeners are added once, here. Show and Hide test the same setting and then leave them
  // alone.
  if (ListenerLifeWithoutView) Control->AddListener();
}

void UIBaseView::SetGraphicRaycasterState(bool value) {
  for (Raycaster* raycaster : m_GraphicRaycasters) {
    if (raycaster) raycaster->SetEnabled(value);
  }
}

void UIBaseControl::Describe(Type<UIBaseControl>& type) {
  type.Field("IsShowProperty", &UIBaseControl::IsShowProperty);
  type.Method("Hide", &UIBaseControl::Hide);
}

void UIBaseControl::Show(ShowParameter) {
  if (IsShow()) return;
  View->SetGraphicRaycasterState(true);
  // Set before the steps below, so a Show called from any of them returns at once.
  IsShowProperty = true;
  if (View->UIHideType == UIHideType::SetActive) View->Owner()->SetActive(true);
  UIManager::Instance()->SetBlur(*this);
  UIManager::Instance()->SetCamera(View, false);
  if (!View->ListenerLifeWithoutView) AddListener();
  RefreshControl();
}

void UIBaseControl::Hide() {
  if (!IsShow()) return;
  View->SetGraphicRaycasterState(false);
  UIManager::Instance()->SetBlur(*this);
  UIManager::Instance()->SetCamera(View, true);
  IsShowProperty = false;
  if (!View->ListenerLifeWithoutView) RemoveListener();
  if (View->UIHideType == UIHideType::SetActive) View->Owner()->SetActive(false);
  // With None neither branch applies, and the object stays active with its input off.
  if (View->UIHideType == UIHideType::Destroy) View->Owner()->Destroy();
  if (UIManager::Instance()->CheckCanPop(*this)) ViewManager::Instance()->ReleasePop();
}

void UIBaseControl::RefreshControl() {
  // Show has already done this, but a direct call to refresh does not pass through Show.
  if (View) View->SetGraphicRaycasterState(true);
  Messenger::Broadcast(EGameEvent::E_UIShow, GetType());
}

}  // namespace game
