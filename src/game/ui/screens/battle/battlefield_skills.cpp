/// The battle screen's skill bar.
#include "game/battle/scene/base/player_base_behaviour.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/battle/scene/skills/battle_skill.h"
#include "game/config/combat/skill.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/messenger.h"
#include "game/player/player.h"
#include "game/player/services/hero_manager.h"
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/view_manager.h"
#include "game/ui/screens/battle/battlefield.h"
#include "game/ui/screens/battle/skill_list_item.h"

namespace game {
namespace {

// The bar has this many rows however few skills the player has; RefreshSkillRedPoint counts free
// slots among them.
constexpr int kSlots = 4;

void MarkSkillTab(RedPointTypeEnum type, int count = 0) {
  Messenger::Broadcast(EGameEvent::E_SkillEditRedPoint, type, count);
}

}  // namespace

void BattlefieldControl::RefreshSkillList() {
  const auto& skills = BattleSceneBehaviour::Instance()->PlayerBaseBehaviour->GetAllSkills();
  for (int slot = 0; slot < kSlots; ++slot) {
    // Slots beyond the player's skills get null: with two skills, rows 0 and 1 are filled while 2
    // and 3 are refreshed as empty.
    const auto skill = slot < std::ssize(skills) ? skills[slot] : nullptr;
    // Existing rows are updated in place, and new ones are made only on the first pass, so the
    // list is not rebuilt each time.
    if (const auto row = SkillList.GetItem(slot)) {
      row->Refresh(skill);
    } else {
      SkillList.Add(std::make_shared<SkillListItem>(skill, slot));
    }
  }
  // The view's coroutine calls this method every frame in battle, so the next unlock is searched
  // for just as often.
  RefreshFunction();
}

void BattlefieldControl::OnSkillListSelectionChange() {
  const auto slot = SkillList.SelectedItem();
  if (!slot || BattleSceneBehaviour::Instance()->SupportSkill) return;
  const std::shared_ptr<BattleSkill> skill = slot->BattleSkill;
  if (!skill) {
    // An empty slot that is open leads to the skill editor; a locked one ignores the click.
    if (!slot->IsLockProperty) Messenger::Broadcast(EGameEvent::E_EnterView, BottomButtonType::SkillEdit);
    return;
  }

  if (!skill->SkillData->ClickSound.empty()) ResourcesLoader::RentSound(skill->SkillData->ClickSound);
  const bool isGuided = GuideBehaviour::Instance()->CurrentGuideSid != 0;
  // PauseBattle stands on the left so that it is called on every click. During a guide the skill
  // is released whatever it returns.
  if (!BattleSceneBehaviour::PauseBattle() || isGuided) Messenger::Broadcast(EGameEvent::E_PlayerReleaseSkill, skill);
}

/// The tab keeps the last mark that it is given.
void BattlefieldControl::RefreshSkillRedPoint() {
  const auto isFree = [](const auto& slot) { return !slot->IsLockProperty && !slot->BattleSkill; };
  const auto freeSlots = static_cast<int>(std::ranges::count_if(SkillList.Items(), isFree));
  // Marks go from weakest to strongest because the last one wins. With two free slots and a new
  // skill, Count 2 is sent first and New last, so the tab ends up showing New.
  MarkSkillTab(freeSlots > 0 ? RedPointTypeEnum::Count : RedPointTypeEnum::None, freeSlots);

  if (Player::Instance()->FindSkillCanStarUp()) {
    MarkSkillTab(RedPointTypeEnum::Upgrade);
    Messenger::Broadcast(EGameEvent::E_HaveSkillCanStarUp);
  }
  if (ViewManager::Instance()->CheckCanUpTalent()) MarkSkillTab(RedPointTypeEnum::Upgrade);
  if (Player::Instance()->CheckHaveNewSkill()) {
    Messenger::Broadcast(EGameEvent::E_SkillCanEquip);
    MarkSkillTab(RedPointTypeEnum::New);
  }
}

void BattlefieldControl::RefreshBottomRedPoint() {
  RefreshSkillRedPoint();
  GeneralManager::GetManager<HeroManager>()->RefreshBottomRedPoint();
}

}  // namespace game
