/// Granting an award, and finding its pictures.
#include "game/config/progress/awards.h"

#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/player/awards/award_base.h"
#include "game/player/player.h"

namespace game::JsonClass {
namespace {

// Class is deduced apart from T because a column may be inherited: &Chip::Path is a pointer to a
// member of JsonBase, though the row is a Chip. With a single parameter the two deductions would
// conflict.
template <class T, class Class>
std::string IconOf(const std::shared_ptr<T>& row, std::string Class::*column) {
  return row ? (*row).*column : "";
}

}  // namespace

void Awards::Describe(engine::Type<Awards>& type) {
  type.Base<JsonBase>();
  type.Field("Name", &Awards::Name);
  type.Field("AwardSid", &Awards::AwardSid);
  type.Field("Type", &Awards::Type);
  type.Field("Order", &Awards::Order);
  type.Field("Quality", &Awards::Quality);
}

// The count is stored before the broadcast, so that a listener that reads it back gets the new
// value. Other types change without an event.
void Awards::SetPlayerOwnCount(int count) {
  m_PlayerOwnCount = count;
  if (ResourceType == AwardType::Part) Messenger::Broadcast(EGameEvent::E_PlayerPartChange);
}

void Awards::GetAward(int count) const { Player::Instance()->AwardAdd(Sid, count, DiamondChangeReason::GM); }

// At an income of 50 coins a second, a count of 60 gives 3000.
ZVInt Awards::GetCoinAndExpAwardCount(int count) const {
  return ResourceType == AwardType::Coin ? Player::Instance()->CoinAddSpeed() * count : ZVInt::Zero;
}

// ResourceType decides which table AwardSid points into. Skill and hero chips are looked up in the
// player's own dictionaries, not in a table; types without a case use this record's Path.
std::string Awards::GetIconPath() const {
  switch (ResourceType) {
    case AwardType::SkillChip:
      return IconOf(Player::Instance()->SkillChipDic.ValueOr(AwardSid), &Chip::Path);
    case AwardType::Box:
      return IconOf(SampleFactory::BoxSampleFactory.Get(AwardSid), &Box::Path);
    // Takes two steps, from the chip to its hero by TargetType. A missing chip or a missing hero
    // gives the empty text.
    case AwardType::HeroChip: {
      const auto chip = Player::Instance()->HeroChipDic.ValueOr(AwardSid);
      return chip ? IconOf(SampleFactory::HeroSampleFactory.Get(chip->TargetType), &Hero::Icon) : "";
    }
    case AwardType::Mainturret:
      return IconOf(SampleFactory::TurretSampleFactory.Get(AwardSid), &Turret::Icon);
    case AwardType::BaseSkin:
      return IconOf(SampleFactory::BaseSkinFactory.Get(AwardSid), &BaseSkin::IconPath);
    default:
      return Path;
  }
}

std::string Awards::GetCardBG() const { return ToolKit::GetCardBG(Quality); }

void Chip::Describe(engine::Type<Chip>& type) {
  type.Base<JsonBase>();
  type.Field("Name", &Chip::Name);
  type.Field("Order", &Chip::Order);
  type.Field("Type", &Chip::Type);
  type.Field("TargetType", &Chip::TargetType);
}

}  // namespace game::JsonClass
