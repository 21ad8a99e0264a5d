/*
 * Drives start-up as a chain of messages while showing its progress. Show starts the table load,
 * E_JsonInitOver leads to the asset preload, E_ResLoadOver to the wait for login and the start of
 * the battle, and E_BattleMapChange to the opening animation. The control runs its routines on the
 * view, and the view asks the control for a fresh percentage at each update.
 */
#include "game/ui/screens/battle/game_loading.h"

#include "engine/assets/template.h"
#include "game/app/game_component.h"
#include "game/app/online/login_manager.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/sample_factory.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/player/save/zv_save_data.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/more_beautiful.h"

namespace game {
namespace {

const Registered<GameLoadingView, GameLoadingControl> kTypes;

void LogLoginFlow(const std::string& step) {
  Log::Info("[LOGIN_FLOW][GameLoadingControl.ResLoadOver][frame={0}][time={1:F3}] {2}", Time::Frame(), Time::RealNow(),
            step);
}

// Valid here means only that the copy names a user; nothing else in it is checked.
void LogSaveOwner(const char* copy, const ZV::ZVSaveData& save) {
  LogLoginFlow(Format("{0}SaveData.UserID={1}, {0}Valid={2}", copy, save.UserID, !save.UserID.empty()));
}

/// One now and then, so that opening a screen for the first time need not build its template as well.
Routine WarmScreens() {
  constexpr float kPause = 0.2f;
  for (const AssetFile* file : Assets::OfKind(Template::kKind)) {
    // A template is loaded only if a type with its name plus "Control" is known, so "MainScreen"
    // is looked up as "MainScreenControl". The others are passed over without a pause.
    if (!TypeInfo::Find(file->Name + "Control")) continue;
    co_await RealSeconds(kPause);
    Assets::Load<Template>(file->Name);
  }
}

}  // namespace

void GameLoadingView::Describe(Type<GameLoadingView>& type) {
  type.Base<UIBaseView>();
  type.Field("text", &GameLoadingView::text);
}

void GameLoadingView::OnCreated() {
  UIBaseView::OnCreated();
  // Decided once, on creation, so a later change of language does not alter a screen that already
  // exists.
  text->SetActive(Localization::language() == "CN");
}

void GameLoadingView::OnUpdate() { ViewModel()->RefreshLoadingPercent(); }

void GameLoadingControl::Describe(Type<GameLoadingControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("AndroidTipProperty", &GameLoadingControl::AndroidTipProperty);
  type.Field("LoadPercentProperty", &GameLoadingControl::LoadPercentProperty);
  type.Field("LoadPercentTextProperty", &GameLoadingControl::LoadPercentTextProperty);
}

void GameLoadingControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(std::move(parameter));
  UIManager::Instance()->DestroyLoadingGameObject();
  AndroidTipProperty = true;
  m_View->Start(SampleFactory::InitJson());
}

void GameLoadingControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_JsonInitOver, this, &GameLoadingControl::JsonInitOver);
  Messenger::AddListener(EGameEvent::E_ResLoadOver, this, &GameLoadingControl::ResLoadOver);
  Messenger::AddListener(EGameEvent::E_BattleMapChange, this, &GameLoadingControl::BattleMapChange);
}

// Must match AddListener entry for entry, or a message could still be sent to a control that has
// stopped listening.
void GameLoadingControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_JsonInitOver, this, &GameLoadingControl::JsonInitOver);
  Messenger::RemoveListener(EGameEvent::E_ResLoadOver, this, &GameLoadingControl::ResLoadOver);
  Messenger::RemoveListener(EGameEvent::E_BattleMapChange, this, &GameLoadingControl::BattleMapChange);
}

void GameLoadingControl::RefreshLoadingPercent() {
  constexpr float kTablesShare = 0.1f;
  constexpr float kAssetsShare = 0.9f;
  // Both inputs run from 0 to 1 and the shares add up to 1. With the tables done and a quarter of
  // the assets loaded, this gives 0.1 + 0.225 = 0.325, shown as "32%" because the cast drops the
  // fraction.
  const float progress = SampleFactory::LoadPercent * kTablesShare + ResourcesLoader::LoadPercent * kAssetsShare;
  LoadPercentProperty = progress;
  LoadPercentTextProperty = Format("{0}%", static_cast<int>(progress * 100));
}

void GameLoadingControl::JsonInitOver() {
  ServerExchangeManager::Instance()->SendRefreshNormalInfo();
  Assets::Load<Template>("MainScreen");  // The largest template: better built here than in the battle's first frame.
  m_View->Start(ResourcesLoader::ResourcesPreLoad());
}

// A message handler cannot wait across frames, so the wait for login is left to a routine.
void GameLoadingControl::ResLoadOver() { m_View->Start(StartGameAfterLogin()); }

Routine GameLoadingControl::StartGameAfterLogin() {
  // Starting fixes the choice of save, and loading can be quicker than the server's copy.
  while (Player::Instance()->IsWaitingForLogin()) co_await NextFrame();

  LoginManager* login = GeneralManager::GetManager<LoginManager>();
  LogLoginFlow("ENTER");
  LogSaveOwner("Server", login->ServerSaveData());
  LogSaveOwner("Cache", login->CacheSaveData());
  // Comes after both copies are logged, so the log shows them as they stood when the choice of
  // save was fixed.
  BattleSceneBehaviour::Instance()->StartGame();
  UIManager::Instance()->Enter<MoreBeautifulControl>();
  // Started as a free task and not on the view: hiding a screen ends its view's routines, and the
  // main screen takes this one's place while the warming is still going on.
  StartTask(WarmScreens());
  LogLoginFlow("EXIT");
}

// Each step is followed by a log line, so the last one written tells which call did not return.
void GameLoadingControl::BattleMapChange() {
  Log::Info("[SCENE_FIX] GameLoadingControl.BattleMapChange ENTER frame={0}, time={1:F3}", Time::Frame(),
            Time::RealNow());
  BattleSceneBehaviour::Instance()->PlayeBornAnimation();
  Log::Info("[SCENE_FIX] GameLoadingControl.BattleMapChange after PlayeBornAnimation");
  GameComponent::Instance()->SendTeenagerCheck();
  Log::Info("[SCENE_FIX] GameLoadingControl.BattleMapChange after SendTeenagerCheck");
}

}  // namespace game
