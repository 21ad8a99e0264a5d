/// Lets the picture of a turret entry be dragged about. It goes back to its place when it is dropped.
#pragma once

#include "engine/ui/pointer.h"
#include "game/core/prelude.h"

namespace engine {
class Button;
class Graphic;
}  // namespace engine

namespace game {

class ExchangeTurretItem : public Component, public DragHandler {
 public:
  /// Holds the picture during a drag; by default the enclosing screen does.
  Handle<SceneObject> DragParent;
  Handle<SceneObject> DragItem;

  static void Describe(Type<ExchangeTurretItem>& type);

  void OnBeginDrag(const PointerEvent& event) override;
  void OnDrag(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnStart() override;

  Handle<Button> m_Button;
  Handle<Graphic> m_Image;
  Handle<SceneObject> m_Home;
  Vector3 m_HomePosition;
  bool m_WasInteractable = true;
};

}  // namespace game
