/*
 * Shows the figures of one main turret beside those of the base, and can scroll a widget to the
 * middle of the view. Show settles which turret is meant and keeps it in m_Turret, from which
 * RefreshPanel redraws the sheet. While the listeners are registered, a level-up of the player
 * redraws the same turret and a change of main turret replaces it first. The scrolling belongs to
 * the view alone and touches none of that state.
 */
#include "game/ui/screens/progression/base/main_turret_detail.h"

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "game/config/combat/player_base.h"
#include "game/config/combat/turret.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/progression/base/main_turret_change.h"
#include "game/ui/screens/progression/turrets/turret_detail_attribute.h"

namespace game {
namespace {

const Registered<MainTurretDetailView, MainTurretDetailControl> kTypes;

// Gives the middle of a rectangle in the local space of another object. Local points count from
// the pivot, so the middle lies (0.5 - pivot) * size away from it: (100, -50) for pivot (0, 1) and
// size 200 by 100. The way through world space lets rectangles under different parents be
// compared.
Vector2 CentreIn(const SceneObject& space, RectTransform& rectangle) {
  const Vector2 fromPivot = (Vector2(0.5f) - rectangle.Pivot()) * rectangle.Size();
  return Vector2(space.InverseTransformPoint(rectangle.Owner()->TransformPoint(Vector3(fromPivot, 0))));
}

}  // namespace

void MainTurretDetailView::Describe(Type<MainTurretDetailView>& type) {
  type.Base<UIBaseView>();
  DescribeSwitching(type);
  type.Field("ScrollRect", &MainTurretDetailView::ScrollRect);
  type.Field("ShowTipTime", &MainTurretDetailView::ShowTipTime);
}

Routine MainTurretDetailView::CenterAfterFrame(Handle<RectTransform> widget) {
  co_await EndOfFrame();
  // Either object may be gone once the wait is over, so both handles are tested here and not at
  // the start.
  if (widget && ScrollRect) MoveToCenter(*widget);
}

void MainTurretDetailView::MoveToCenter(RectTransform& widget) {
  RectTransform& viewport = ScrollRect->Viewport();
  const SceneObject& space = *ScrollRect->Owner();
  // How far the widget has to move, in the scroll view's own space, for the two centres to meet.
  const Vector2 offset = CentreIn(space, viewport) - CentreIn(space, widget);
  // The part of the content that the viewport can't show at once, which is the distance it can
  // scroll.
  const Vector2 travel = ScrollRect->Content->Size() - viewport.Size();

  Vector2 position = ScrollRect->NormalizedPosition();
  for (const int axis : {0, 1}) {
    // Turns the distance into a share of the travel. From position 0.5, an offset of -100 over a
    // travel of 400 gives 0.75. The clamp stops at the ends, so a widget near an edge may stay off
    // centre. An axis without travel is skipped, as it would divide by zero.
    if (travel[axis] != 0) position[axis] = Clamp01(position[axis] - offset[axis] / travel[axis]);
  }
  ScrollRect->SetNormalizedPosition(position);
}

MainTurretDetailControl::MainTurretDetailControl(MainTurretDetailView* view)
    : ControlOf(view), TurretCountAttribute(std::make_shared<AttributeInfo>("TurretCount")) {
  // RefreshTurretInfo reaches these by index, so the order here must match it: damage 0, speed 1,
  // range 2.
  for (const char* key : {"AttackDamage", "AttackSpeed", "AttackRange"}) {
    MainTurretAttributeList.Add(std::make_shared<AttributeInfo>(key));
  }
}

void MainTurretDetailControl::Describe(Type<MainTurretDetailControl>& type) {
  type.Base<UIBaseControl>();
  DescribeSheet(type);
  type.Field("TurretIconProperty", &MainTurretDetailControl::TurretIconProperty);
  type.Field("TurretNameProperty", &MainTurretDetailControl::TurretNameProperty);
  type.Field("TipProperty", &MainTurretDetailControl::TipProperty);
  type.Field("LevelProperty", &MainTurretDetailControl::LevelProperty);
  type.Field("LifeProperty", &MainTurretDetailControl::LifeProperty);
  type.Field("LifeAddProperty", &MainTurretDetailControl::LifeAddProperty);
  type.Field("MainTurretAttributeList", &MainTurretDetailControl::MainTurretAttributeList);
  type.Field("TurretCountAttribute", &MainTurretDetailControl::TurretCountAttribute);
  type.Method("OnClickChange", &MainTurretDetailControl::OnClickChange);
  type.Method("OnClickAttribute", &MainTurretDetailControl::OnClickAttribute);
  type.Method("OnClickClose", &MainTurretDetailControl::OnClickClose);
}

void MainTurretDetailControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  const auto request = ParameterAs<UIMainTurretDetailShowParams>(parameter);
  m_Turret = request ? request->Turret : Player::Instance()->GetCurrentMainTurret();
  RefreshPanel();
}

void MainTurretDetailControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_PlayerLevelUp, this, &MainTurretDetailControl::RefreshPanel);
  Messenger::AddListener(EGameEvent::E_MainTurretChange, this, &MainTurretDetailControl::OnMainTurretChange);
}

// Has to mirror AddListener pair by pair, or a listener would remain registered.
void MainTurretDetailControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_PlayerLevelUp, this, &MainTurretDetailControl::RefreshPanel);
  Messenger::RemoveListener(EGameEvent::E_MainTurretChange, this, &MainTurretDetailControl::OnMainTurretChange);
}

// Moves on to the new turret in place, even if Show was given a different one.
void MainTurretDetailControl::OnMainTurretChange() {
  m_Turret = Player::Instance()->GetCurrentMainTurret();
  RefreshPanel();
}

void MainTurretDetailControl::RefreshPanel() {
  // Without a turret the whole panel stays as it was, the base's figures included.
  if (!m_Turret) return;
  RefreshTurretInfo();
  RefreshPlayerBaseInfo();
  RefreshFeatureList(*m_Turret, 0);
}

void MainTurretDetailControl::RefreshTurretInfo() {
  TurretIconProperty = m_Turret->Icon;
  TurretNameProperty = Localization::Get(m_Turret->Name);
  TipProperty = Localization::Get(m_Turret->Tips);
  MainTurretAttributeList.GetItem(0)->Refresh(m_Turret->AtkWithLevel, ZVInt::Zero);
  MainTurretAttributeList.GetItem(1)->Refresh(m_Turret->AttackSpeedWithLevel, 0);
  MainTurretAttributeList.GetItem(2)->Refresh(m_Turret->RangeWithLevel, 0);
  RefreshTypeAndLevel(*m_Turret);
}

void MainTurretDetailControl::RefreshPlayerBaseInfo() {
  const JsonClass::PlayerBase& base = *Player::Instance()->CurretPlayerBase;
  LevelProperty = base.Level;

  const int positions = base.UnLockFortCountWithLevel;
  // The gain of the next level: 4 positions now and 5 at the next level give "+1".
  TurretCountAttribute->LevelUpAddValueProperty =
      "+" + ToText(base.GetUnLockFortCountByLevel(base.Level + 1) - positions);
  // Entries in TurretDic over the positions open at this level, such as "3/5".
  TurretCountAttribute->CurretValueProperty = Format("{0}/{1}", base.TurretDic.size(), positions);

  LifeProperty = ToolKit::ConvertToK(base.LifeWithLevel);
  // Subtracts the raw values and converts afterwards, since ConvertToK returns text.
  LifeAddProperty = ToolKit::ConvertToK(base.GetLifeByLevel(base.Level + 1) - base.LifeWithLevel);
}

void MainTurretDetailControl::OnClickChange() { UIManager::Instance()->Enter<MainTurretChangeControl>(); }

void MainTurretDetailControl::OnClickAttribute() {
  // Hands on the turret on show, which need not be the one in place.
  UIManager::Instance()->Enter<TurretDetailAttributeControl>(
      std::make_shared<UITurretDetailAttributeShowParameter>(m_Turret));
}

void MainTurretDetailControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game
