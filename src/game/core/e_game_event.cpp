/// The names of the bus's messages, for error texts.
#include "game/core/e_game_event.h"

namespace game {

// Turns a message into the exact spelling of its enumerator through a single switch. Messenger
// puts the result into the texts of its exceptions; its table is keyed by the enumerator itself,
// so these strings play no part in delivery.
std::string ToString(EGameEvent event) {
// One argument makes both the case label and the returned text, so the two cannot drift apart.
// Each use returns at once and therefore needs no break.
#define NAME(member)       \
  case EGameEvent::member: \
    return #member

  // No default: the compiler then reports a member that is missing here.
  switch (event) {
    // The order of the cases has no effect on the result. Listing a member twice does not compile,
    // since case labels must differ.
    NAME(E_JsonInitOver);
    NAME(E_ResLoadOver);
    NAME(E_PlayerReleaseSkill);
    NAME(E_PlayerSkillRefresh);
    NAME(E_BattleTimeScaleChange);
    NAME(E_OnGestureEvent);
    NAME(E_NPCGroupBornOver);
    NAME(E_PlayBossTween);
    NAME(E_BattleEnd);
    NAME(E_RefreshPlayerBase);
    NAME(E_PlayerTap);
    NAME(E_RefreshTurretData);
    NAME(E_LanguageChange);
    NAME(E_PlayerLevelUp);
    NAME(E_MainTurretChange);
    NAME(E_BattleStart);
    NAME(E_RefreshBossLevelTip);
    NAME(E_PlayerCoinChange);
    NAME(E_PlayerChange);
    NAME(E_PlayerPartChange);
    NAME(E_PlayerAdChipChange);
    NAME(E_PlayerCoinAddSpeedChange);
    NAME(E_PlayerDiamondChange);
    NAME(E_PlayerExpChange);
    NAME(E_PlayerSkillChange);
    NAME(E_RefreshTurretDetailAttribute);
    NAME(E_PlayerBuffRefresh);
    NAME(E_CloseStarUpOrUnlockView);
    NAME(E_WorldMapItemInited);
    NAME(E_EnterLevel);
    NAME(E_SDKSetUserID);
    NAME(E_ExitOfflineRewardView);
    NAME(E_EnterOfflineRewardView);
    NAME(E_GetDoubleOfflineReward);
    NAME(E_ClearBattleScene);
    NAME(E_PlayerBaseHeightChange);
    NAME(E_TurretEditRedPoint);
    NAME(E_SkillEditRedPoint);
    NAME(E_HeroEditRedPoint);
    NAME(E_StoreEditRedPoint);
    NAME(E_MailRedPoint);
    NAME(E_EnterView);
    NAME(E_ToTurretEditView);
    NAME(E_RefreshSkillCancelArea);
    NAME(E_PlayerCoinChangeAdd);
    // Names that differ only by a suffix, such as this one and E_PlayerExpChange, are separate
    // messages, and the error text tells them apart.
    NAME(E_PlayerExpChangeAdd);
    NAME(E_ShowExtraAward);
    NAME(E_RefreshSkillInfo);
    NAME(E_AutoAttackBuffRefresh);
    NAME(E_RefreshStoreView);
    NAME(E_RefreshHeroView);
    NAME(E_BattleHeroChange);
    NAME(E_RefreshBottomRedPoint);
    NAME(E_CanPop);
    NAME(E_FunctionUnlock);
    NAME(E_TalentLock);
    NAME(E_BattleMapChange);
    NAME(E_PlayerBaseRadiusChange);
    NAME(E_ChangeToSkill);
    NAME(E_ChangeToTalent);
    NAME(E_MailAwardGot);
    NAME(E_RefreshMailItem);
    NAME(E_RefreshBaseSkin);
    NAME(E_AdIsOver);
    NAME(E_GotOffLineAward);
    NAME(E_RefreshRealNameValidInfo);
    // The spelling has to match the enumerator, so a rename must be made in the enum and here
    // together, and it changes the error text too.
    NAME(E_RefreshIsVicitor);
    NAME(E_FightPowerChange);
    NAME(E_ActivityAwardGot);
    NAME(E_OpenTypeFinish);
    NAME(E_ParadropAction);
    NAME(E_RefreshGoods);
    NAME(E_OpenMissionCount);
    NAME(E_ResearchLevel);
    NAME(E_MissionCountChange);
    // The digit belongs to the name; this message has its own channel on the bus.
    NAME(E_MissionCountChange2);
    NAME(E_MissionRefresh);
    NAME(E_RefreshMissions);
    NAME(E_MissionRedPoint);
    NAME(E_MissionAwardToServer);
    NAME(E_ShopBuyToServer);
    NAME(E_RefreshChampionView);
    NAME(E_RefreshChampionTime);
    NAME(E_WatchAdsEnd);
    NAME(E_MainTurretStarUp);
    NAME(E_HaveSkillCanStarUp);
    NAME(E_GetButton);
    NAME(E_FreeBox);
    NAME(E_BossCanchallenge);
    NAME(E_TalentPointReach);
    NAME(E_DefeatNoDoubleAtk);
    NAME(E_DefeatCanUpTurret);
    NAME(E_HeroCanBattle);
    NAME(E_HeroCanStarUp);
    NAME(E_LevelReach);
    NAME(E_TalentUpgraded);
    NAME(E_SkillCanEquip);
    NAME(E_GuideCallbackControlCamera);
    NAME(E_GuideCallbackClickSkill);
    NAME(E_GuideCallbackParadrop);
    NAME(E_UIShow);
    NAME(E_BattleTimeChange);
    NAME(E_TurretUnlock);
    NAME(E_OpenMoreWonder);
    NAME(E_DownLoadImage);
  }
#undef NAME
  // Reached only by a value that no case names, such as a number cast to the enum: 9999 would come
  // back as "9999".
  return std::to_string(static_cast<int>(event));
}

}  // namespace game
