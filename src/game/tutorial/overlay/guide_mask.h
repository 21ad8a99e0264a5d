/// The hole in the tutorial's overlay, and the darkened area round it.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/pointer.h"
#include "game/core/prelude.h"

namespace game {

namespace ZV {
class ShowGesture;
class ShowNPCTalk;
}  // namespace ZV

/// The hole. It follows its target, and decides what a tap or a drag on it does.
class GuideMask : public Component, public ClickHandler, public DragHandler {
 public:
  static inline Handle<GuideMask> Current;

  /// Completes the gestures that have no button of their own.
  CallbackList<void()> OnClick;
  Handle<RectTransform> RectTrans;
  std::shared_ptr<Sprite> CircleSprite;

  static void Describe(Type<GuideMask>& type);

  /// The hole is smaller than its target by the inset, so that every tap on it lands on the target.
  void Init(ZV::ShowGesture& gesture, int inset = 0);
  void Init(ZV::ShowNPCTalk& talk);

  bool HasArea() const { return RectTrans->SizeDelta() != Vector2(0); }
  bool IsCircle() const { return m_Image->GetSprite() != nullptr; }

  void OnPointerClick(const PointerEvent& event) override;
  void OnEndDrag(const PointerEvent& event) override;

 private:
  void OnCreated() override;
  void OnLateUpdate() override;
  void Cover(const RectTransform& target, Vector2 inset);
  /// Clicks everything under the pointer, down to the first background.
  static void PassEvent(const PointerEvent& event);

  Handle<Image> m_Image;
  Handle<ZV::ShowGesture> m_ShowGesture;
  Handle<ZV::ShowNPCTalk> m_ShowNPCTalk;
  Vector2 m_Dir{0};
  Vector2 offset{0};
};

/// Takes the taps outside the hole. They count only while there is no hole.
class GuideEmptyMask : public Component, public ClickHandler {
 public:
  void OnPointerClick(const PointerEvent& event) override;
};

/// Darkens the screen but for the hole, which it rims with light.
class GuideShade : public Graphic {
 public:
  Handle<GuideMask> Hole;
  Color RimColor;

  static void Describe(Type<GuideShade>& type);

 private:
  bool MeshIsStale() const override { return true; }  // The hole moves.
  void PopulateMesh(WidgetMesh& mesh) override;
};

/// As a tap on the battlefield would. The point is in pixels.
void ShootMainTurretAt(Vector2 screenPoint);

}  // namespace game
