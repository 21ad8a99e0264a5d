/*
 * Lists the main tasks and lets the player follow one or watch an advert for it. Show saves the
 * player data, fills the rows from MissionManager and scrolls to the top. While the control is
 * listening, E_MissionRefresh runs the same Refresh, which leaves the scrolling alone.
 */
#include "game/ui/screens/home/tasks/main_task.h"

#include "engine/ui/rect_transform.h"
#include "game/config/progress/mission.h"
#include "game/core/messenger.h"
#include "game/player/player.h"
#include "game/player/services/mission_manager.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/view_motions.h"

namespace game {
namespace {

const Registered<MainTaskBaseItem, MainTaskView, MainTaskControl> kTypes;

}  // namespace

void MainTaskBaseItem::Describe(Type<MainTaskBaseItem>& type) {
  type.Base<MissionRow>();
  type.Method("OnClickADGet", &MainTaskBaseItem::OnClickADGet);
  type.Method("OnClickGoTo", &MainTaskBaseItem::OnClickGoTo);
}

void MainTaskBaseItem::OnClickADGet() {
  // The mission is recorded before the advert is requested, so that it is already in place when
  // the advert code runs.
  MissionManager::Instance()->CurADMission = Mission;
  Player::Instance()->WatchAds(AdvertisingType::MainTask);
}

void MainTaskBaseItem::OnClickGoTo() {
  // This screen is closed before the mission opens its destination. Mission is read after Back, so
  // the row must still be alive then.
  UIManager::Instance()->Back();
  Mission->Goto();
}

void MainTaskView::Describe(Type<MainTaskView>& type) {
  type.Base<UIBaseView>();
  type.Field("Content", &MainTaskView::Content);
}

void MainTaskControl::Describe(Type<MainTaskControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("MainTaskMissionList", &MainTaskControl::MainTaskMissionList);
  type.Method("OnClickClose", &MainTaskControl::OnClickClose);
}

void MainTaskControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(std::move(parameter));
  Player::Instance()->SavePlayerData(true);
  Refresh();
  // Scrolling comes after the refill, when the rows are in place.
  ScrollToTop(*m_View->Content);
}

void MainTaskControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_MissionRefresh, this, &MainTaskControl::Refresh);
}

void MainTaskControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_MissionRefresh, this, &MainTaskControl::Refresh);
}

void MainTaskControl::Refresh() {
  Refill(MainTaskMissionList, MissionManager::Instance()->MainTaskMissions, &MainTaskBaseItem::Refresh);
}

void MainTaskControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game
