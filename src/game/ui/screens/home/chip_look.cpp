/*
 * Follows a chip's Sid through its Chip row to the hero or the player's skill it belongs to, and
 * derives the picture's colours from that.
 */
#include "game/ui/screens/home/chip_look.h"

#include "game/config/records.h"
#include "game/player/player.h"

namespace game {

std::shared_ptr<JsonClass::Hero> HeroOfChip(int chipSid) {
  const auto chip = SampleFactory::ChipSampleFactory.Get(chipSid);
  return chip ? SampleFactory::HeroSampleFactory.Get(chip->TargetType) : nullptr;
}

std::optional<std::string> SkillColorOfChip(int chipSid) {
  const auto chip = SampleFactory::ChipSampleFactory.Get(chipSid);
  const auto skill = chip ? Player::Instance()->GetSkillByKind(chip->TargetType) : nullptr;
  if (!skill) return std::nullopt;
  return "#" + ToUpper(skill->GetTypeBGColor());
}

std::optional<Color> CardColorOfSkillChip(int chipSid) {
  constexpr char kLackingSkill[] = "#E96F6F";
  // SkillColorOfChip gives nothing both for a missing row and for a lacking skill, so the row is
  // tested here to keep the red for the latter.
  if (!SampleFactory::ChipSampleFactory.Get(chipSid)) return std::nullopt;
  return Color::FromHex(SkillColorOfChip(chipSid).value_or(kLackingSkill));
}

}  // namespace game
