/// The battle tab: the display over the running battle, and the way from each battle's end to the next level.
#pragma once

#include <cstdint>
#include <map>

#include "game/config/records_fwd.h"
#include "game/core/red_point_type.h"
#include "game/core/zv_int.h"
#include "game/player/player_enums.h"
#include "game/ui/framework/screen.h"

namespace game {

class AdItem;
class BattlefieldControl;
class PVEListItem;
class SkillListItem;
class UIPlayTween;

class BattlefieldView : public ViewOf<BattlefieldView, BattlefieldControl> {
 public:
  /// Brings the whole screen in, and backwards takes it out.
  Handle<UIPlayTween> UIShowPlayTween;

  // The banners. The next level waits for the end of the two results.
  Handle<UIPlayTween> BossBornTween;
  Handle<UIPlayTween> VictorTween;
  Handle<UIPlayTween> DefeatTween;
  /// Only activated: it plays and hides itself.
  Handle<UIPlayTween> CheckPointPlayTween;

  // Where a gain sparkles, and the optional animation of its amount.
  Handle<SceneObject> CoinTrans;
  Handle<SceneObject> ExpTrans;
  Handle<UIPlayTween> CoinAddTextTween;
  Handle<UIPlayTween> ExpAddTextTween;

  /// Where the boosts glow: attack, coin income, automatic attack.
  std::vector<Handle<SceneObject>> BuffEffectParentTrans;
  Handle<UIPlayTween> ParaShowPlayTween;
  Handle<SceneObject> PVEList;
  Handle<SceneObject> IconGroup;
  Handle<SceneObject> RealNameValidObj;

  // The main-task bar. Both of its tweens must end by calling FoldingBarChanged.
  Handle<SceneObject> FoldingBar;
  Handle<SceneObject> FoldingBarArrow;
  Handle<UIPlayTween> FoldingBarFoldTween;
  Handle<UIPlayTween> FoldingBarUnFoldTween;

  // The quick level-up; times in seconds.
  Handle<UIPlayTween> SwitchTween;
  int DisappearGroup = 0;
  int AppearGroup = 0;
  float DisappearTime = 0;
  float SliderDuration = 0;
  float TipTime = 0;
  float TipLifeTime = 0;
  Handle<SceneObject> TipParent;

  static void Describe(Type<BattlefieldView>& type);

  /// Between these two, the skill slots and the boosts are refreshed in every frame.
  void StartRefreshSkillList();
  void StopRefreshSkillList();

  /// A burst of coins, after which the counter runs up.
  void PlayEffect(ZVInt oldCoin, ZVInt addCoin);
  void StartCoinAnimation(ZVInt oldCoin, ZVInt addCoin);
  void StopCoinAnimation() { m_CoinCoroutine.Stop(); }

  void ControlBuffEffect(AdvertisingType type, bool play) { play ? PlayBuffEffect(type) : StopBuffEffect(type); }
  void PlayBuffEffect(AdvertisingType type);
  void StopBuffEffect(AdvertisingType type);
  void HideAllBuffEffect();
  void PlayUnlockAutoAtkEffect();

  void StartChampionCount();
  /// The championship is over for the player.
  void StopChampionCount();

  /// The quick level-up's switch from one level to the next.
  void Play();
  void StartSliderAnimation(float targetValue);
  void StopSliderAnimation() { m_SliderCoroutine.Stop(); }

 private:
  struct Glow {
    RoutineHandle Loading;
    Handle<SceneObject> Object;
  };

  void OnCreated() override;
  void FoldingBarChanged();
  SceneObject* BuffEffectParent(AdvertisingType type) const;
  /// Takes a second off the championship, and gives the milliseconds left.
  static std::int64_t CountChampions();

  Routine RefreshSkillList();
  Routine CoinAnimation(ZVInt oldCoin, ZVInt addCoin);
  Routine LoadGlow(AdvertisingType type, Handle<SceneObject> parent);
  Routine RefreshChampion();
  Routine SliderAnimation(float target);

  std::map<AdvertisingType, Glow> BuffEffectDic;
  RoutineHandle m_RefreshCoroutine;
  RoutineHandle m_CoinCoroutine;
  RoutineHandle m_ChampionCoroutine;
  RoutineHandle m_SliderCoroutine;
};

/// Its template has it listen while it is hidden too, or a battle that ended behind another tab would be the last.
class BattlefieldControl : public ControlOf<BattlefieldView> {
 public:
  static constexpr int PVEShowLevelCount = 5;
  static constexpr char kOpenTaskArrow[] = "#FFFBCC";

  // Resources and power.
  Property<std::string> PlayerCoinProperty;
  Property<std::string> PlayerCoinAddSpeedProperty;
  Property<std::string> PlayerDiamondProperty;
  Property<int> PlayerAdchipProperty;
  Property<std::string> CoinAddProperty;
  Property<std::string> ExpAddProperty;
  Property<std::string> TurretAtkProperty;
  Property<std::string> HeroAtkProperty;
  Property<std::string> TotalAtkProperty;
  /// Holds the coin counter still until it has run up.
  bool InOfflineReward = false;

  // The level.
  Collection<PVEListItem> PVELevelList;
  Property<float> CurretPveProgressProperty;
  Property<bool> IsBossLevelProperty;
  Property<std::string> CurrentPveLevelProperty;
  Property<bool> ShowOpenBossButtonProperty;
  /// Keeps taps off until the first battle starts.
  Property<bool> ShowMaskProperty;

  // Skills and boosts.
  Collection<SkillListItem> SkillList;
  std::shared_ptr<AdItem> AtkAdItem;
  std::shared_ptr<AdItem> CoinAdItem;
  std::shared_ptr<AdItem> AutoAdItem;
  Property<bool> UnlockAtkProperty;

  // The next thing to unlock, and the frame of its picture.
  Property<std::string> FunctionTextProperty;
  Property<std::string> FunctionIconProperty;
  Property<bool> IsVisPreviewItemProperty;
  /// Nothing is left to unlock.
  Property<bool> IsClosedFunctionProperty;
  Property<bool> IsSkillBGProperty;
  Property<bool> IsVisbleHeroProperty;
  Property<bool> IsVisbleTurretProperty;
  Property<bool> GongNengisVisibleProperty;
  Property<std::string> SkillBGColorProperty;

  // The entries to other screens.
  Property<Color> SignColorProperty;
  Property<std::string> MissionColorProperty;
  Property<bool> HasMissionProperty;
  Property<bool> HasMailProperty;
  Property<int> MailsCountProperty;
  Property<bool> MoreRedPointVisibleProperty;
  Property<bool> UnlockMailProperty;
  Property<bool> UnlockChangeProperty;
  Property<bool> UnlockRealNameProperty;
  Property<bool> MoreOpenProperty;
  Property<bool> IsOppoProperty;
  Property<bool> ChampionShipUnLockProperty;
  Property<std::string> RankRemainTimesProperty;
  Property<bool> HasParaProperty;

  // The main-task bar.
  Property<std::string> MainTaskAwardProperty;
  Property<std::string> MainTaskAwardIconProperty;
  Property<std::string> MainTaskDesProperty;
  Property<std::string> MainTaskProgressProperty;
  Property<bool> MainTaskFinishProperty;
  Property<std::string> ArrowColorProperty{kOpenTaskArrow};
  Property<int> AwardIconTypeProperty;
  Property<std::string> SkillBgProperty;
  /// True for a hero chip, despite the name.
  Property<bool> NotHeroProperty;
  bool IsFold = false;

  // The new-year event.
  Property<bool> HaveNewYearActivityProperty;
  /// False while it is only announced.
  Property<bool> ActivityStartProperty;
  Property<std::string> NewYearActivityIconProperty;
  Property<std::string> NewYearIconTipProperty;
  Property<std::string> NewYearIconPreTipProperty;
  Property<bool> HasAwardProperty;

  // The quick level-up, which is given no target at present.
  Property<std::string> LevelProperty;
  Property<float> QuickLevelUpProgressProperty;
  Property<std::string> AtkAddValueProperty;
  Property<std::string> LifeAddValueProperty;

  explicit BattlefieldControl(BattlefieldView* view);
  static void Describe(Type<BattlefieldControl>& type);

  // The battle: battlefield.cpp.

  /// The battle runs faster from Hide to Show, so the two must alternate.
  void Show(ShowParameter parameter) override;
  void Hide() override;
  /// Resumes the battle, and begins the next one if that is due.
  void RefreshControl() override;
  void AddListener() override;
  void RemoveListener() override;

  void PlayerCoinChange();
  void RefreshPlayerBuff();
  void OnVictorTweenFinished();
  void OnDefeatTweenFinished();
  void OpenBossLevel();
  void QuickLevelUp();
  static ZVInt TotalTurretAtk();
  static ZVInt TotalHeroAtk();

  // The skill bar: battlefield_skills.cpp.

  void RefreshSkillList();

  // Menus: battlefield_menus.cpp.

  void ToMainTask();
  void ToMission();
  void ToSignIn();
  void ToNewYear();
  void ToMail();
  void ToChange();
  void ToHandBook();
  void ToFunctionPreview();
  void ToChampionShip();
  void ToSetting();
  void ToWorldMap();
  void ToRealNameVerified();
  void ToMore();
  void ToMoreClose() { MoreOpenProperty = false; }
  void ToMoreWonderful();
  void OnClickParadropIcon();
  void ChangeFoldingBar();

 private:
  template <class Visit>
  static void ForEachListener(Visit visit);

  void RefreshPlayerResourceInfo();
  void PlayerCoinAddSpeedChange();
  void PlayerDiamondChange();
  void PlayerAdChipChange();
  void PlayerCoinChangeAdd(ZVInt gain);
  void PlayerExpChangeAdd(ZVInt gain);
  void EnterOfflineRewardView() { InOfflineReward = true; }
  void ExitOfflineRewardView(ZVInt oldCoin, ZVInt addCoin) { m_View->PlayEffect(oldCoin, addCoin); }
  void RefreshAtk();
  void RefreshPVELevel();
  void ShowBossLevelTip(bool show);
  void PlayBossTween();
  void BattleStart();
  void BattleEnd(bool victor);
  void ReplayAfterOffer(const TypeInfo* shown);

  void OnSkillListSelectionChange();
  void RefreshSkillRedPoint();
  void RefreshBottomRedPoint();

  void UnlockFunction(FunctionEnum function);
  void RefreshUnlock();
  void RefreshMissionRedPoint();
  void RefreshMailRedPoint(RedPointTypeEnum type, int count);
  void RefreshMoreRedPoint() { MoreRedPointVisibleProperty = HasMissionProperty || HasMailProperty; }
  void RefreshChampionCount();
  void RefreshRealNameValidInfo();
  void ShowParaIcon(bool show);

  // What lies ahead of the player: battlefield_goals.cpp.

  void RefreshFunction();
  void FunctionRefresh(const JsonClass::FunctionPreview& function, bool isBox);
  void RefreshMainTask();
  void ShowMainTask(const JsonClass::Mission& task);
  void RefreshMainTaskAward();
  void ShowMainTaskAward(const JsonClass::Mission& task);
  void SetFoldingBarActive();
  void RefreshActivity();
  void ShowActivityTimeLeft();
  static bool CheckMissionAward();

  bool m_IsFirst = true;
  bool m_FirstShowChallengeBoss = false;
  /// The lost level waits for the attack boost's screen to close.
  bool m_IsOfferingBoost = false;
  std::shared_ptr<JsonClass::Fightable> m_QucikLevelUpFightable;
};

}  // namespace game
