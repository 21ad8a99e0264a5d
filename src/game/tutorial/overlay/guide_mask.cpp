/*
 * Keeps the hole over its target, turns taps and drags on it into progress of the tutorial, and
 * draws the shade round it. `Init` takes a gesture or a talk and drops the other, so
 * `OnLateUpdate` follows one target at most. A tap hides the overlay, may be passed to what lies
 * beneath, and then runs `OnClick`; a drag in the right direction finishes the guide. The shade
 * reads the hole's size and place whenever it builds its mesh. `OnCreated` has to come before
 * `Init`, which uses the components it finds.
 */
#include "game/tutorial/overlay/guide_mask.h"

#include <numbers>

#include "engine/ui/canvas.h"
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/units/main_turret_behaviour.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/tutorial/steps/actions.h"

namespace game {
namespace {

const Registered<GuideMask, GuideEmptyMask, GuideShade> kTypes;

constexpr int kShootingGuide = 1001;

/// The edge of a box with round corners, and the lines that run at a distance round it.
struct Contour {
  // Both ends of the quarter circle are included, so 13 points make 12 steps of 7.5 degrees.
  static constexpr int kPointsPerCorner = 13;
  static constexpr int kPoints = 4 * kPointsPerCorner;

  Vector2 Centre;
  Vector2 HalfSize;
  Vector2 Radius;

  Vector2 Point(int index, float outset) const {
    constexpr Vector2 kCorners[] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
    // Index 12 ends the first corner at 90 degrees and 13 starts the second at the same angle; the
    // straight side lies between them. Index 52 wraps round to point 0, which lets `AddBand` close
    // the ring.
    const int corner = index / kPointsPerCorner % 4;
    const float quarters = static_cast<float>(corner) + (index % kPointsPerCorner) / (kPointsPerCorner - 1.0f);
    const float angle = quarters * std::numbers::pi_v<float> / 2;
    return Centre + kCorners[corner] * (HalfSize - Radius) +
           Vector2(std::cos(angle), std::sin(angle)) * (Radius + outset);
  }
};

struct BandEdge {
  float Outset;
  Color Tint;
};

void AddBand(WidgetMesh& mesh, const Contour& contour, BandEdge inner, BandEdge outer) {
  for (int i = 0; i < Contour::kPoints; ++i) {
    // Four vertices for each step, in order round the quad: along the inner edge, then back along
    // the outer one.
    for (const auto& [index, edge] : {std::pair(i, inner), {i + 1, inner}, {i + 1, outer}, {i, outer}}) {
      mesh.push_back({contour.Point(index, edge.Outset), Vector2(0), edge.Tint});
    }
  }
}

}  // namespace

void GuideMask::Describe(Type<GuideMask>& type) { type.Field("CircleSprite", &GuideMask::CircleSprite); }

void GuideMask::OnCreated() {
  Current = this;
  RectTrans = GetComponent<RectTransform>();
  m_Image = GetComponent<Image>();
}

void GuideMask::Init(ZV::ShowGesture& gesture, int inset) {
  m_ShowGesture = &gesture;
  m_ShowNPCTalk = nullptr;
  Owner()->SetLocalPosition(Vector3(gesture.RectCenter(), 0));
  const Vector2 size = gesture.RectSize();
  // The inset applies only if the shorter side is larger than it. With an inset of 10, a target of
  // 120 by 80 gets a hole of 110 by 70, while one of 120 by 8 keeps its size. A size of zero stays
  // zero, which `HasArea` relies on.
  offset = Vector2(std::min(size.x, size.y) > static_cast<float>(inset) ? inset : 0);
  RectTrans->SetSizeDelta(size - offset);
  m_Dir = gesture.Dir;
  // `IsCircle` reads the shape back from whether a sprite is set.
  m_Image->SetSprite(gesture.IsCircle ? CircleSprite : nullptr);
  GuideBehaviour::Instance()->SetFingerPosAndRot(gesture);
}

void GuideMask::Init(ZV::ShowNPCTalk& talk) {
  m_ShowNPCTalk = &talk;
  m_ShowGesture = nullptr;
  Owner()->SetLocalPosition(Vector3(talk.RectCenter(), 0));
  RectTrans->SetSizeDelta(talk.RectSize());
  GuideBehaviour::Instance()->SetFingerPosAndRot(talk);
}

void GuideMask::OnLateUpdate() {
  // The button is asked for in every frame, so the hole follows one that moves or appears late.
  // Without a button, it stays where `Init` put it.
  if (const RectTransform* pointedAt = m_ShowGesture ? m_ShowGesture->BtnRectTrans() : nullptr) {
    Cover(*pointedAt, offset);
    GuideBehaviour::Instance()->SetFingerPosAndRot(*m_ShowGesture);
  } else if (const RectTransform* talkedOf = m_ShowNPCTalk ? m_ShowNPCTalk->BtnRectTrans() : nullptr) {
    Cover(*talkedOf, Vector2(0));
    GuideBehaviour::Instance()->SetFingerPosAndRot(*m_ShowNPCTalk);
  }
}

void GuideMask::Cover(const RectTransform& target, Vector2 inset) {
  RectTrans->SetSizeDelta(target.SizeDelta() - inset);
  // World positions let the hole and its target have different parents.
  Owner()->SetPosition(target.Owner()->Position());
}

void GuideMask::OnPointerClick(const PointerEvent& event) {
  GuideBehaviour& tutorial = *GuideBehaviour::Instance();
  // Hiding has to come first: `OnClick` at the end may show the next step, which a later `HideUI`
  // would hide again.
  tutorial.HideUI();
  offset = Vector2(0);
  if (tutorial.CurrentGuideSid == kShootingGuide) ShootMainTurretAt(event.PressPosition);
  // No direction means that a tap is wanted. When a drag is, the tap is neither remembered nor
  // passed on.
  if (m_Dir == Vector2(0)) {
    tutorial.LastClickScreenPos = event.PressPosition;
    if (HasArea()) PassEvent(event);
  }
  OnClick();
}

void GuideMask::PassEvent(const PointerEvent& event) {
  for (const Handle<SceneObject>& object : Canvas::HitAll(event.Position)) {
    // Leaving out the object that was hit keeps the click from coming straight back to it.
    if (!object || object == event.Hit) continue;
    if (object->Name().find("BG") != std::string::npos) return;
    Pointer::DeliverClick(object, event);
  }
}

void GuideMask::OnEndDrag(const PointerEvent& event) {
  constexpr float kWidestMiss = 45;  // Degrees.
  if (m_Dir == Vector2(0)) return;
  const Vector2 dragged = Normalized(event.Position - event.PressPosition);
  // For a direction of (1, 0), a drag by (100, 50) is about 27 degrees off and passes; one by (50,
  // 100) is about 63 degrees off and does not. Finishing 0 ends the running guide.
  if (Angle(Vector3(dragged, 0), Vector3(m_Dir, 0)) < kWidestMiss) GuideBehaviour::Instance()->Finish(0);
}

void GuideEmptyMask::OnPointerClick(const PointerEvent& event) {
  if (!GuideMask::Current->HasArea()) GuideMask::Current->OnPointerClick(event);
}

void GuideShade::Describe(Type<GuideShade>& type) {
  type.Base<Graphic>();
  type.Field("Hole", &GuideShade::Hole);
  type.Field("RimColor", &GuideShade::RimColor);
}

void GuideShade::PopulateMesh(WidgetMesh& mesh) {
  constexpr float kCornerRadius = 16;
  constexpr float kClearance = 12;
  constexpr float kRimEnd = kClearance + 5;
  constexpr float kGlowEnd = kRimEnd + 24;
  constexpr float kBeyondTheScreen = 5000;
  if (!Hole->HasArea()) return AddQuad(mesh, Transform().LocalRect(), {}, GetColor());

  const Vector2 halfSize = Hole->RectTrans->Size() / 2.0f;
  // Equal radius and half size leave no straight sides. Otherwise the corners have a radius of 16,
  // cut down for small holes: one of 20 by 100 gets 10 across and 16 down.
  const Contour hole{Vector2(Owner()->InverseTransformPoint(Hole->Owner()->Position())), halfSize,
                     Hole->IsCircle() ? halfSize : glm::min(halfSize, Vector2(kCornerRadius))};
  const Color clear = RimColor.WithAlpha(0);
  // The shade starts 12 outside the hole. The rim fades in from 9 to 12, is solid up to 17 and
  // glows out to 41; it is added after the shade to lie over it.
  AddBand(mesh, hole, {kClearance, GetColor()}, {kBeyondTheScreen, GetColor()});
  AddBand(mesh, hole, {kClearance - 3, clear}, {kClearance, RimColor});
  AddBand(mesh, hole, {kClearance, RimColor}, {kRimEnd, RimColor});
  AddBand(mesh, hole, {kRimEnd, RimColor.WithAlpha(RimColor.a / 2)}, {kGlowEnd, clear});
}

void ShootMainTurretAt(Vector2 screenPoint) {
  BattleSceneBehaviour::Instance()->PlayerBaseBehaviour->MainTurretBehaviour->Shoot(Vector3(screenPoint, 0));
}

}  // namespace game
