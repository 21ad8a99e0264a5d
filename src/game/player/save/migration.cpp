/*
 * Runs the upgrade steps that a restored player still lacks. Migrate turns the highest version
 * noted in the save into a number and walks the table, running each step whose version is above
 * it. The steps mostly change the live player, settings and rows rather than the save, so the
 * restore must have filled those in beforehand.
 */
#include "game/player/save/migration.h"

#include "game/app/online/http_client.h"
#include "game/config/records.h"
#include "game/core/brevik_debug.h"
#include "game/core/common_define.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "game/player/save/zv_save_data.h"
#include "game/player/services/pve_manager.h"

namespace game {
namespace {

using ZV::ZVSaveData;

/// Eight ninths of an advancement for each boss passed.
void GrantAdvancements(const ZVSaveData&) {
  // The level is a float so that the division keeps its fraction until the cast. Level 23 gives
  // 4.6 * 8 / 9, about 4.09, and so 4 advancements; whole numbers would give 3.
  const float level = GeneralManager::GetManager<PVEManager>()->CurrentPVE->Level;
  const int advancements = static_cast<int>(level / 5 * 8 / 9);
  Player::Instance()->CurretPlayerBase->StarLevel += advancements;
  BrevikDebug::Log("补偿基地进阶等级" + ToText(advancements));
}

void SwitchOnSoundAndFastMode(const ZVSaveData&) {
  CommonDefine::BattleFastMode = CommonDefine::IsFXSoundOpen = CommonDefine::IsBGSoundOpen = true;
}

void SwitchOnAutomaticFire(const ZVSaveData&) {
  Setting::Instance()->AutoTurretAttack = Setting::Instance()->AutoSkillRelease = true;
}

void LowerQuality(const ZVSaveData&) { CommonDefine::Quality = QualityType::Low; }

void SwitchOnAutomaticBoxes(const ZVSaveData&) { Setting::Instance()->AutoBoxOpen = true; }

void LockTopHeroes(const ZVSaveData& save) {
  for (const auto& saved : save.HeroList) {
    const auto hero = SampleFactory::HeroSampleFactory.Get(saved.Sid);
    if (!hero || hero->Quality != JsonClass::Hero::kTopQuality) continue;
    hero->SetStar(nullptr);
    hero->StarLevel = 0;
  }
}

struct Step {
  /// The first version that needs it no more, without its dots.
  int Version;
  void (*Run)(const ZVSaveData&);
};

constexpr Step kSteps[] = {
    {1133, &GrantAdvancements}, {1140, &SwitchOnSoundAndFastMode}, {1148, &SwitchOnAutomaticFire},
    {1154, &LowerQuality},      {1156, &SwitchOnAutomaticBoxes},   {1163, &LockTopHeroes},
};

}  // namespace

void Migrate(const ZVSaveData& save) {
  std::string& highest = HttpClient::Instance()->MaxResoureceVersion;
  highest = save.MaxVersion.empty() ? save.SaveVersion : save.MaxVersion;
  const int version = HttpClient::GetResVersion(highest);
  BrevikDebug::Log("-------当前资源版本：" + ToText(version));
  for (const Step& step : kSteps) {
    // A save at 1154 skips LowerQuality and the steps before it, but still runs those of 1156 and
    // 1163.
    if (version < step.Version) step.Run(save);
  }
}

}  // namespace game
