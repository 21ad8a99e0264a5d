/*
 * Moves a picture under another parent while it is dragged and puts it back when the drag ends.
 * Start-up caches the components and the resting position, which the drag handlers rely on.
 * Beginning a drag saves the button's state and the picture's parent, and ending it restores both.
 */
#include "game/ui/screens/progression/turrets/exchange_turret_item.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/ui/framework/screen.h"

namespace game {
namespace {

const Registered<ExchangeTurretItem> kTypes;

}  // namespace

void ExchangeTurretItem::Describe(Type<ExchangeTurretItem>& type) {
  type.Field("DragParent", &ExchangeTurretItem::DragParent);
  type.Field("DragItem", &ExchangeTurretItem::DragItem);
}

void ExchangeTurretItem::OnStart() {
  m_Button = GetComponent<Button>();
  m_Image = DragItem->GetComponent<Graphic>();
  m_Image->TouchTarget = true;
  m_HomePosition = DragItem->LocalPosition();
}

void ExchangeTurretItem::OnBeginDrag(const PointerEvent&) {
  m_WasInteractable = std::exchange(m_Button->Interactable, false);
  // Looked up at the first drag when none was assigned, then kept for later ones.
  if (!DragParent) DragParent = Owner()->GetComponentInParent<UIBaseView>()->Owner();
  m_Home = DragItem->Parent();
  DragItem->SetParent(DragParent);
  // While it follows the pointer the picture must not take touches itself, or it would cover
  // whatever lies beneath.
  m_Image->TouchTarget = false;
}

void ExchangeTurretItem::OnDrag(const PointerEvent& event) {
  m_Button->Interactable = false;
  const Vector2 point = DragParent->GetComponent<RectTransform>()->ScreenToLocal(event.Position);
  // Only x and y follow the pointer; z keeps its value, so the depth does not change.
  DragItem->SetLocalPosition(Vector3(point, DragItem->LocalPosition().z));
}

void ExchangeTurretItem::OnEndDrag(const PointerEvent&) {
  m_Image->TouchTarget = true;
  DragItem->SetParent(m_Home);
  // The resting position is local to the home parent, so it is set only after the picture is back
  // under that parent.
  DragItem->SetLocalPosition(m_HomePosition);
  m_Button->Interactable = m_WasInteractable;
}

}  // namespace game
