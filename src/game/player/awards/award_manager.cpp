/*
 * Turns a list of award cards into player resources, either at once or as entries in a record of
 * what is owed. Both paths pass on the same id, count and reason, the reason being derived from
 * the source, so a debt paid later matches a direct grant. The direct path also records analytics
 * for each card and saves once, after the whole list is granted.
 */
#include "game/player/awards/award_manager.h"

#include "game/app/analytics/events.h"
#include "game/player/awards/pending_grant.h"
#include "game/player/player.h"
#include "game/player/services/store_manager.h"
#include "game/ui/screens/battle/rewards/award_list_item.h"

namespace game {
namespace {

const Registered<AwardManager> kTypes;

// The reason decides how Player books diamonds: Level and SignIn are sent on through the store
// manager, GM is not.
DiamondChangeReason ReasonOf(AwardSource source) {
  if (source == AwardSource::Paradrop) return DiamondChangeReason::Level;
  return source == AwardSource::SignIn ? DiamondChangeReason::SignIn : DiamondChangeReason::GM;
}

}  // namespace

void AwardManager::GetEachAwardFromList(const std::vector<std::shared_ptr<AwardListItem>>& awardList,
                                        AwardSource source) {
  if (source == AwardSource::Shop) GeneralManager::GetManager<StoreManager>()->CurrentBox = nullptr;
  for (const auto& card : awardList) {
    Player::Instance()->AwardAdd(card->Sid, card->CountProperty, ReasonOf(source));
    EachItemAddOrUpEvent(*card, source);
  }
  Player::Instance()->SavePlayerData(false);
}

void AwardManager::OweEachAwardFromList(const std::vector<std::shared_ptr<AwardListItem>>& awardList,
                                        AwardSource source, OwedGrants& owed) {
  for (const auto& card : awardList) owed.Add(card->Sid, card->CountProperty, ReasonOf(source));
}

void AwardManager::EachItemAddOrUpEvent(const AwardListItem& award, AwardSource source) {
  const AwardType type = award.ResourceType;
  if (type == AwardType::TalentPoint || type == AwardType::Part) {
    RecordEvent(SimplePropsGetEvent(type, source, award.CountProperty));
  } else if (type == AwardType::SkillChip || type == AwardType::HeroChip) {
    const PropsType chip = type == AwardType::SkillChip ? PropsType::SkillChip : PropsType::HeroChip;
    RecordEvent(PropsGetEvent(chip, award.Sid, award.NameProperty, PropsGetMethodOf(source), award.CountProperty,
                              ToText(award.Quality)));
  }
}

void AwardManager::DiamondGetEvent(int count, DiamondChangeReason reason) {
  // The last argument is the local total at this moment, which may not include `count` yet when
  // the server has still to confirm it.
  RecordEvent(GetCoinsEvent(GetCoinsEvent::CoinTypeEnum::Diamod, reason, count, Player::Instance()->Diamond()));
}

}  // namespace game
