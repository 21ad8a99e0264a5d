/*
 * Offers the contents of a crate and passes the player's choice to ParadropSingleton. Show pauses
 * the battle, and Refresh has the singleton draw the contents before it copies them into the bound
 * properties. Hide lets the battle go on, and both choices call it before they tell the singleton
 * to give the crate or to remove it.
 */
#include "game/ui/screens/battle/rewards/paradrop.h"

#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/records.h"
#include "game/core/resource_define.h"
#include "game/core/text/localization.h"
#include "game/player/services/paradrop_singleton.h"
#include "game/ui/screens/battle/rewards/award_list_item.h"

namespace game {
namespace {

const Registered<ParadropView, ParadropControl> kTypes;

// Looks a sid up among the awards first and then among the chips. An unknown sid after a chip with
// a count of 5 gives a second line of "5"; as the first entry it gives an empty line.
std::string CountLines(const OrderedMap<int, int>& awards) {
  std::string lines;
  std::string line;  // An entry that no table knows repeats the line before it.
  for (const auto& [sid, count] : awards) {
    if (const auto award = SampleFactory::AwardsSampleFactory.Get(sid)) {
      line = AwardCountText(award->ResourceType, count);
    } else if (SampleFactory::ChipSampleFactory.Get(sid)) {
      line = ToText(count);
    }
    lines += line + "\r\n";
  }
  return lines;
}

}  // namespace

void ParadropControl::Describe(Type<ParadropControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("NameProperty", &ParadropControl::NameProperty);
  type.Field("BgSpriteProperty", &ParadropControl::BgSpriteProperty);
  type.Field("IconProperty", &ParadropControl::IconProperty);
  type.Field("ContentProperty", &ParadropControl::ContentProperty);
  type.Field("HaveAdProperty", &ParadropControl::HaveAdProperty);
  type.Method("OnClickGet", &ParadropControl::OnClickGet);
  type.Method("OnClickCancel", &ParadropControl::OnClickCancel);
  type.Method("OnClickClose", &ParadropControl::OnClickClose);
}

void ParadropControl::Show(ShowParameter parameter) {
  BattleSceneBehaviour::SetPauseBattle(true);
  UIBaseControl::Show(parameter);
  Refresh();
}

void ParadropControl::Hide() {
  // Resuming here, not in the button handlers, covers a Hide that comes from elsewhere too.
  BattleSceneBehaviour::SetPauseBattle(false);
  UIBaseControl::Hide();
}

void ParadropControl::Refresh() {
  ParadropSingleton& drop = *ParadropSingleton::Instance();
  drop.CreateAward();
  // Without a crate the properties keep what the last showing left in them.
  if (!drop.CurParadrop) return;
  HaveAdProperty = drop.CurParadrop->HaveAD;
  NameProperty = Localization::Get(drop.CurParadrop->Name);
  IconProperty = ResourceDefine::GetBoxContentIcon(static_cast<AwardType>(drop.CurParadrop->Type));
  const auto& level = BattleSceneBehaviour::Instance()->CurPVEData;
  // The background likewise stays as it was when there is no level or the level has no chapter.
  if (const auto chapter = level ? level->Chapter() : nullptr) {
    BgSpriteProperty = ResourceDefine::GetParadropBgSprite(chapter->TerrainType());
  }
  ContentProperty = CountLines(drop.AwardDic);
}

void ParadropControl::OnClickGet() {
  Hide();
  ParadropSingleton::Instance()->Get();
}

void ParadropControl::OnClickCancel() {
  Hide();
  ParadropSingleton::Instance()->DestroyObj();
}

}  // namespace game
