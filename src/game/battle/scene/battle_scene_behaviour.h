/// The driver of the battle: its clock, everything that fights, and the flow from one level to the next.
#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "game/battle/scene/i_fight_info.h"
#include "game/battle/scene/re_action.h"
#include "game/config/records_fwd.h"
#include "game/core/prelude.h"

namespace game {

class AIBehaviour;
class AwardListItem;
class BornGroup;
class FightBehaviour;
class MissileSupportSkill;
class PlayerBaseBehaviour;
class StressReceiver;
struct UIAwardShowParameter;
struct UIWorldMapShowParameter;

struct CameraRecordData {
  float Pitch = 0;
  float Yaw = 0;
  float Distance = 0;
  Vector3 Position;

  static void Describe(Type<CameraRecordData>& type);
};

class BattleSceneBehaviour : public Component {
 public:
  using AwardList = std::vector<std::shared_ptr<AwardListItem>>;
  using MonsterPtr = std::shared_ptr<JsonClass::Monster>;
  using HeroPtr = std::shared_ptr<JsonClass::Hero>;
  using LevelPtr = std::shared_ptr<JsonClass::PVE>;

  static inline int AttackerLayer = 0;
  static inline int DefenderLayer = 0;
  /// The battle clock, in seconds. It is never reset.
  static inline float FixedTime = 0;
  /// Units enter and leave these themselves. A dead one stays until the next step.
  static inline std::vector<Handle<FightBehaviour>> Attackers;
  static inline std::vector<Handle<FightBehaviour>> Defenders;
  /// The scenery that has been broken since the battle began.
  static inline std::vector<Handle<SceneObject>> Explodables;
  static inline OrderedMap<HeroType, Handle<AIBehaviour>> Heros;
  static inline bool IsPlayingOPAnimation = false;

  Handle<StressReceiver> mCameraShakeScript;
  /// The default view.
  Handle<SceneObject> mCameraTarget;
  CameraRecordData mCameraRecordData;
  Handle<SceneObject> PlayerBase;
  Handle<game::PlayerBaseBehaviour> PlayerBaseBehaviour;

  std::vector<Handle<IFightInfo>> FightInfos;
  /// From the first battle to the end of the run.
  bool InBattle = false;
  /// Between two battles.
  bool BattleOver = true;
  /// A private copy of the level being fought.
  LevelPtr CurPVEData;
  int AttackerCount = 0;
  /// Battle time since the level began.
  float InitMonsterTime = 0;
  float MissilePowerYOffset = 2;
  bool AutoAtkOpen = false;

  /// The skill being aimed, if any.
  std::shared_ptr<MissileSupportSkill> SupportSkill;
  Handle<SceneObject> MissileSupportEffect;
  /// The point of the ground that was last aimed at.
  Vector3 LastHitPoint;

  std::shared_ptr<UIAwardShowParameter> AwardShowParameter;
  std::shared_ptr<UIWorldMapShowParameter> WorldMapShowParameter;
  /// Newly unlocked records that wait for their screen.
  std::deque<std::shared_ptr<JsonClass::JsonBase>> AwardUnlockQueue;

  // Comma lists of Sids, and the game master's switches.
  std::string Turrets = "101,301,501";
  std::string MainTurrets = "1,103";
  std::string PlayerUnlockSkills = "3001,3101,3201,3301,3501,3601";
  std::string PlayerEquipedSkills = "3001,3201,3501";
  bool InitSkill = true;
  bool InitNPC = true;
  int SpaceInitSid = 103;
  bool IsHero = false;
  Vector3 SpcaceInitPosition{30, 0, 30};

  static void Describe(Type<BattleSceneBehaviour>& type);
  /// None until the battle scene has woken.
  static Handle<BattleSceneBehaviour> Instance() { return s_Instance; }

  // The clock and the step: battle_scene_behaviour.cpp.

  /// Both are 0 during a pause.
  static float TimeScale() { return m_PauseBattle ? 0 : m_TimeScale; }
  static float FixedDeltaTime() { return m_PauseBattle ? 0 : m_FixedDeltaTime; }
  static bool PauseBattle() { return m_PauseBattle; }
  /// Refuses to resume under the opening animation or the side panel.
  static void SetPauseBattle(bool value);
  /// DIVIDES the time scale; the reciprocal undoes it.
  static void SetScale(float scale);

  void AddFightInfo(Handle<IFightInfo> info) { FightInfos.push_back(info); }
  void RemoveFightInfo(const IFightInfo* info);
  void AddReAction(std::shared_ptr<ReAction> action) { m_ReActions.push_back(std::move(action)); }
  void ReplayAction();

  void ExplodeGameObject(SceneObject* object, Vector3 hitPosition);
  void ReLoadBattleTerrain();
  void ShakeCamera(int cameraShakeLevelSid);
  void ResetCameraTarget();

  // Aiming the support skill: battle_aiming.cpp. Positions are pixels.

  void CheckReleaseSkill();
  void OnPress(Vector2 screenPos);
  void EndDrag(Vector2 screenPos);

  // From level to level: battle_level_flow.cpp.

  void StartGame();
  void InitTestMainTurrets();
  void InitTestBattle();
  void PlayeBornAnimation();
  void ChangePVELevel(bool win, bool start);
  void ChallengePVELevel(LevelPtr pve, bool start);
  void ReChallengePVELevel();
  void ChallengeBossLevel();
  void BattleStart(bool initPlayerBase);
  void BattleEnd(bool victor);
  void EnterLevel(bool victor);
  /// Removes every attacker, unpaid.
  void ClearBattleScene();
  void ClearAmmoAndPlayerBuff();
  void SetPVELevel(LevelPtr pve) { CurPVEData = std::move(pve); }
  float GetCurrentPveProgress() const;

  // Putting units on the field: battle_spawning.cpp.

  void InitNPCs();
  /// Spawns at once, but for a boss, which is announced first.
  void PreCreateMonster(const MonsterPtr& monster, Vector3 postion, const std::shared_ptr<BornGroup>& bornGroup,
                        BattleCamp battleCamp);
  /// None, after a log line, when the record's template gives no unit.
  Handle<AIBehaviour> CreateMonster(const MonsterPtr& monster, Vector3 postion,
                                    const std::shared_ptr<BornGroup>& bornGroup, BattleCamp battleCamp);
  void CreateBoss(const MonsterPtr& monster, Vector3 postion, const std::shared_ptr<BornGroup>& bornGroup);
  void ClearDelayCreateBoss() { m_DelayCreateBoss.clear(); }
  Handle<AIBehaviour> CreateHero(const HeroPtr& hero);
  void RefreshHero();
  void BattleHeroChange(HeroPtr origin, HeroPtr current);
  void RefreshAtkAndLife();

  // A boss's award, and the screens that follow it: battle_awards.cpp.

  void ShowAward();
  void Award(int oldChapterSid, int newChapterSid, bool test = false);
  void ShowAwardView();
  AwardList CreateAwardList(bool extra);
  void GetAward(bool extra);
  void GetNormalAward() { m_HaveGotNormalAward = true; }
  void GetExtraAward();
  void ShowUnlockView();

 private:
  void OnCreated() override;
  void OnUpdate() override;
  void Step();
  void StepFighters();
  bool IsLevelWon() const;
  void PrepareMapAndMusic();
  void RecordWin();
  void CelebrateBossWin();

  static inline Handle<BattleSceneBehaviour> s_Instance;
  static inline float m_TimeScale = 1;
  static inline float m_FixedDeltaTime = Time::kFixedDelta;
  static inline bool m_PauseBattle = false;

  std::vector<std::shared_ptr<ReAction>> m_ReActions;
  Vector2 m_TouchScreenPos;
  bool m_Win = false;
  std::string m_LastScene;
  bool m_IsPlayerChallengeBoss = false;
  /// Bosses that are announced and have not come yet.
  std::vector<MonsterPtr> m_DelayCreateBoss;
  AwardList m_AwardList;
  AwardList m_ExtraAwardList;
  bool m_HaveGotNormalAward = true;
  bool m_Test = false;
};

}  // namespace game
