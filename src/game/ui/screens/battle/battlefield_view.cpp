/// The battle screen's animations and count-downs.
#include "game/app/online/server_exchange_manager.h"
#include "game/battle/scene/award_box_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/resource_define.h"
#include "game/core/time_event_manager.h"
#include "game/core/tool_kit.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/screens/battle/battlefield.h"
#include "game/ui/screens/view_motions.h"

namespace game {
namespace {

/// In the order of their glows' parents.
constexpr AdvertisingType kBoosts[] = {AdvertisingType::AddAtkBuff, AdvertisingType::AddCoinIncomeBuff,
                                       AdvertisingType::AutoAttackBuff};

// Accepts a null effect because it also serves as the callback of a load. The zero position puts
// the effect at its parent's origin.
void StartInPlace(Handle<SceneObject> effect) {
  if (!effect) return;
  effect->SetLocalPosition(kZero);
  ResourcesLoader::SetParticle(effect);
}

}  // namespace

void BattlefieldView::OnCreated() {
  // Assigned before the base OnCreated so that the base finds the tween already in place.
  UIShowPlayTween = RestTab(*this);
  UIBaseView::OnCreated();
  EventDelegate::Add(VictorTween->onFinished, {ViewModel(), &BattlefieldControl::OnVictorTweenFinished});
  EventDelegate::Add(DefeatTween->onFinished, {ViewModel(), &BattlefieldControl::OnDefeatTweenFinished});
}

void BattlefieldView::StartRefreshSkillList() {
  // Stopping the old coroutine first keeps a repeated start from leaving two loops refreshing the
  // same list.
  m_RefreshCoroutine.Stop();
  m_RefreshCoroutine = Start(RefreshSkillList());
}

void BattlefieldView::StopRefreshSkillList() {
  m_RefreshCoroutine.Stop();
  HideAllBuffEffect();
}

Routine BattlefieldView::RefreshSkillList() {
  while (true) {
    co_await NextFrame();
    // A hidden screen skips the work but keeps the loop alive, so refreshing resumes without a new
    // start. Buffs are refreshed outside battle too, skills only in it.
    if (!Control->IsShow()) continue;
    if (BattleSceneBehaviour::Instance()->InBattle) ViewModel()->RefreshSkillList();
    ViewModel()->RefreshPlayerBuff();
  }
}

void BattlefieldView::PlayEffect(ZVInt oldCoin, ZVInt addCoin) {
  constexpr float kBurstSeconds = 1;
  CoinAnimationBehaviour::Instance()->Play();
  // The total starts to climb one second after the burst begins.
  TimeEventManager::DelayAction(kBurstSeconds, {this, [=, this] { StartCoinAnimation(oldCoin, addCoin); }});
}

void BattlefieldView::StartCoinAnimation(ZVInt oldCoin, ZVInt addCoin) {
  StopCoinAnimation();
  m_CoinCoroutine = Start(CoinAnimation(oldCoin, addCoin));
}

Routine BattlefieldView::CoinAnimation(ZVInt oldCoin, ZVInt addCoin) {
  constexpr float kSeconds = 0.5f;
  for (float elapsed = 0; elapsed < kSeconds;) {
    co_await EndOfFrame();
    elapsed += Time::Delta();
    // Grows in proportion to time: from 1000 coins with 500 added, 0.25 s shows 1250. The last
    // frame can run past 0.5 s, and the PlayerCoinChange call below follows at once.
    ViewModel()->PlayerCoinProperty = ToolKit::ConvertToK(oldCoin + addCoin * (elapsed / kSeconds));
  }
  // Reached only when the loop runs to its end; a stopped coroutine leaves the flag unchanged. It
  // is cleared first so that PlayerCoinChange runs with the flag down.
  ViewModel()->InOfflineReward = false;
  ViewModel()->PlayerCoinChange();
}

SceneObject* BattlefieldView::BuffEffectParent(AdvertisingType type) const {
  // A type missing from kBoosts gets index 3, which lies past the end of a list of three parents
  // and so gives null.
  const std::size_t index = std::ranges::find(kBoosts, type) - std::begin(kBoosts);
  return index < BuffEffectParentTrans.size() ? BuffEffectParentTrans[index].Get() : nullptr;
}

void BattlefieldView::PlayBuffEffect(AdvertisingType type) {
  SceneObject* parent = BuffEffectParent(type);
  if (!parent) return;
  const auto [glow, isNew] = BuffEffectDic.try_emplace(type);
  // The entry exists from the moment loading starts, so a second call during the load does not
  // start another. Once the object is there, further calls replay it.
  if (isNew) glow->second.Loading = StartTask(this, LoadGlow(type, parent));
  if (glow->second.Object) ResourcesLoader::SetParticle(glow->second.Object);
}

Routine BattlefieldView::LoadGlow(AdvertisingType type, Handle<SceneObject> parent) {
  const Handle<SceneObject> glow = co_await ResourcesLoader::LoadInstance(ResourceDefine::Effect_AdBuffActive, parent);
  // StopBuffEffect stops this load when it removes the entry; otherwise this line would create the
  // entry anew after the boost had ended.
  BuffEffectDic[type].Object = glow;
  StartInPlace(glow);
}

void BattlefieldView::StopBuffEffect(AdvertisingType type) {
  // Taking the entry out of the map lets a later PlayBuffEffect begin with a fresh load.
  auto glow = BuffEffectDic.extract(type);
  if (!glow) return;
  glow.mapped().Loading.Stop();
  if (glow.mapped().Object) glow.mapped().Object->Destroy();
}

void BattlefieldView::HideAllBuffEffect() {
  for (const AdvertisingType type : kBoosts) StopBuffEffect(type);
}

void BattlefieldView::PlayUnlockAutoAtkEffect() {
  // This effect is not recorded in BuffEffectDic, so HideAllBuffEffect does not reach it.
  if (SceneObject* parent = BuffEffectParent(AdvertisingType::AutoAttackBuff)) {
    ResourcesLoader::LoadInstance("ui_shan_02", parent, &StartInPlace);
  }
}

void BattlefieldView::FoldingBarChanged() {
  // Only the sign of x changes: (1, 1, 1) becomes (-1, 1, 1), and the next call turns it back.
  FoldingBarArrow->SetLocalScale(FoldingBarArrow->LocalScale() * Vector3(-1, 1, 1));
  ViewModel()->IsFold = !ViewModel()->IsFold;
}

void BattlefieldView::StartChampionCount() {
  // A running countdown is kept, not restarted, because RefreshChampion takes off a second before
  // its first wait; each restart would cost the player time.
  if (!m_ChampionCoroutine.IsRunning()) m_ChampionCoroutine = Start(RefreshChampion());
}

void BattlefieldView::StopChampionCount() {
  m_ChampionCoroutine.Stop();
  if (const auto player = ServerExchangeManager::Instance()->LocalPlayer) {
    // The player drops out of PartIn, so RefreshChampionCount no longer starts a countdown. An
    // empty name leads to NotNamed.
    player->PlayerState = player->PlayerName.empty() ? ChampPlayerState::NotNamed : ChampPlayerState::NotPartIn;
  }
  Messenger::Broadcast(EGameEvent::E_MissionRefresh);
}

std::int64_t BattlefieldView::CountChampions() {
  const auto player = ServerExchangeManager::Instance()->LocalPlayer;
  if (!player || player->RankRemainTime <= 0) return 0;
  // Lowers the stored time and returns the new value: 3000 becomes 2000. A rest of 500 becomes
  // -500, which ends the countdown just as zero does.
  return player->RankRemainTime -= DateTime::kMillisecondsPerSecond;
}

Routine BattlefieldView::RefreshChampion() {
  while (true) {
    const std::int64_t left = CountChampions();
    ViewModel()->RankRemainTimesProperty = ToolKit::GetTime(left);
    // Comes before the broadcast so that listeners already see the player's state after the end.
    if (left <= 0) StopChampionCount();
    Messenger::Broadcast(EGameEvent::E_RefreshChampionTime);
    if (left <= 0) co_return;
    co_await Seconds(1);
  }
}

void BattlefieldView::Play() {
  if (SwitchTween) SwitchGroups(*SwitchTween, DisappearGroup, DisappearTime, AppearGroup);
}

void BattlefieldView::StartSliderAnimation(float targetValue) {
  // Only one slider animation may write the progress at a time.
  StopSliderAnimation();
  m_SliderCoroutine = Start(SliderAnimation(targetValue));
}

Routine BattlefieldView::SliderAnimation(float target) {
  const float start = ViewModel()->QuickLevelUpProgressProperty;
  for (float elapsed = 0; elapsed < SliderDuration;) {
    co_await EndOfFrame();
    elapsed += Time::Delta();
    // Moves evenly from the value found at the start: from 0.2 to 0.8, half of SliderDuration
    // gives 0.5.
    ViewModel()->QuickLevelUpProgressProperty = start + elapsed / SliderDuration * (target - start);
  }
}

}  // namespace game
