/// The crate's cycle: armed, dropped, opened or removed, and armed again.
#include "game/player/services/paradrop_singleton.h"

#include "engine/ui/controls/button.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/overlays/hp_adapter.h"
#include "game/config/progress/award_pop_ups.h"
#include "game/config/records.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/player/awards/award_base.h"
#include "game/player/player.h"
#include "game/player/saturate.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/rewards/paradrop.h"

namespace game {
namespace {

const Registered<ParadropSingleton> kTypes;

constexpr float kDropHeight = 100;
/// Up to this level the day's first crate is the tutorial's: free, at once, and where its camera looks.
constexpr int kLastLevelOfFixedCrate = 14;
constexpr Vector3 kFixedCratePosition(24, kDropHeight, 6);
/// Real seconds from the drop until the battle screen shows its icon.
constexpr float kNoticeDelay = 4;

// Turns the forward vector by a random heading and stretches it to a radius within the configured
// limits, so drops fall on a ring around the origin.
Vector3 AnyDropPosition() {
  const Setting& setting = *Setting::Instance();
  const float radius = Random::Range(setting.ParadropRadiusMin, setting.ParadropRadiusMax);
  const int heading = Random::Range(0, 360);
  return Euler(0, heading, 0) * kForward * radius + kUp * kDropHeight;
}

}  // namespace

void ParadropSingleton::Init() {
  Messenger::AddListener(EGameEvent::E_BattleMapChange, this, &ParadropSingleton::OnBattleMapChangeSuc);
  for (const auto& control : SampleFactory::ParaControlSampleFactory)
    ParaControlDic.TryAdd(control->Sid, control->Type);
}

int ParadropSingleton::BattleLevel() {
  const auto& level = BattleSceneBehaviour::Instance()->CurPVEData;
  return level ? level->Level : 0;
}

bool ParadropSingleton::CheckCanCreate() const {
  const int level = BattleLevel();
  return level > 0 && SampleFactory::ParadropSampleFactory.Find([level](auto& row) { return row.CheckLevel(level); });
}

void ParadropSingleton::StartCreate() {
  InitDic();
  // A crate that is out arms the next one when it goes.
  if (m_HaveParadrop || !CheckCanCreate()) return;
  // Stopping the old countdown means that repeated calls leave one running, not several.
  CountDown.Stop();
  if (First && ParaIndex == 0 && BattleLevel() <= kLastLevelOfFixedCrate) return CreateObj();
  CountDown = Start(CreateCountDown());
}

Routine ParadropSingleton::CreateCountDown() {
  co_await Seconds(Setting::Instance()->ParadropInterval);
  CreateObj();
}

void ParadropSingleton::CreateObj() {
  const bool isFirstToday = ParaIndex == 0;
  // Counted before GetNextTypeHaveAd runs, which looks up this crate's own number: the day's first
  // crate is 1, not 0.
  AddTo(ParaIndex, 1);
  if (isFirstToday) {
    FirstPara = WallClock::UniversalMs();
    Player::Instance()->SavePlayerData(false);
  }
  m_HaveParadrop = true;
  Vector3 position = AnyDropPosition();
  m_CurHaveAd = GetNextTypeHaveAd();
  if (First && isFirstToday && BattleLevel() <= kLastLevelOfFixedCrate) {
    First = false;
    m_CurHaveAd = false;
    position = kFixedCratePosition;
  }
  // The handle is kept so that DestroyObj can stop a crate that is still loading.
  m_Loading = Start(LoadCrate(position));
}

Routine ParadropSingleton::LoadCrate(Vector3 position) {
  m_DropObj = co_await ResourcesLoader::LoadInstance("ParadropObj", position, kNoRotation);
  m_UIDropObj = co_await ResourcesLoader::LoadInstance("UIParadrop", UIManager::Instance()->HPRoot);
  if (m_DropObj && m_UIDropObj) {
    m_UIDropObj->SetLocalScale(kOne);
    const Handle<HPAdapter> marker = m_UIDropObj->GetComponent<HPAdapter>();
    marker->AnchorTransfrom = m_DropObj;
    marker->SetIsVisiable(true);
    auto& click = m_UIDropObj->GetComponentInChildren<Button>()->Clicked;
    // Leaves OnClick as the sole handler, so one tap is handled once.
    click.Clear();
    click.Add(this, &ParadropSingleton::OnClick);
  }
  // The notice goes out even if an object failed to load.
  co_await RealSeconds(kNoticeDelay);
  Messenger::Broadcast(EGameEvent::E_ParadropAction, true);
}

// The rules apply in order: a crate number listed in ParaControlDic has an advert, then a full
// streak of either sort forces the other, and otherwise chance decides. With ParadropAdStreak at
// 2, two opened advert crates make the next unlisted one free and reset that count. Streaks grow
// in OnClick, so crates that vanish unopened do not count.
bool ParadropSingleton::GetNextTypeHaveAd() {
  const Setting& setting = *Setting::Instance();
  if (ParaControlDic.Contains(ParaIndex)) return true;
  if (m_HaveAdCount >= setting.ParadropAdStreak) {
    m_HaveAdCount = 0;
    return false;
  }
  if (m_NoAdCount < setting.ParadropNoAdStreak) return Random::Value() < setting.ParadropAdProbability;
  m_NoAdCount = 0;
  return true;
}

void ParadropSingleton::OnClick() {
  // With no crate out, the tap only tells listeners to put the notice away.
  if (!m_HaveParadrop) return Messenger::Broadcast(EGameEvent::E_ParadropAction, false);
  ResourcesLoader::RentSound("sound_award_01");
  if (m_CurHaveAd) {
    ++m_HaveAdCount;
    UIManager::Instance()->Enter<ParadropControl>();
  } else {
    ++m_NoAdCount;
    // The draw must come before Get, because GetAward pays out what is in AwardDic and only if
    // CurParadrop is set.
    CreateAward();
    Get();
  }
}

void ParadropSingleton::Get() {
  // An advert crate pays nothing at this point; only a free one is awarded and saved at once.
  if (m_CurHaveAd) return Player::Instance()->WatchAds(AdvertisingType::Paradrop);
  GetAward();
  Player::Instance()->SavePlayerData(false);
}

void ParadropSingleton::GetAward() {
  if (CurParadrop) OpenRewardPopUp(ToolKit::GetAwards(AwardDic), DiamondChangeReason::Paradrop);
  // Comes after the payout, since it clears AwardDic. The crate goes even when nothing was drawn.
  DestroyObj();
}

void ParadropSingleton::DestroyObj() {
  if (!m_HaveParadrop) return;
  Messenger::Broadcast(EGameEvent::E_ParadropAction, false);
  // A load left running could still create objects, or announce the crate after its removal.
  m_Loading.Stop();
  for (SceneObject* object : {std::exchange(m_DropObj, nullptr), std::exchange(m_UIDropObj, nullptr)}) {
    if (object) object->Destroy();
  }
  AwardDic.clear();
  CurParadrop = nullptr;
  // Must be cleared before StartCreate, which arms nothing while a crate is out.
  m_HaveParadrop = false;
  StartCreate();
}

}  // namespace game
