/// What decorates the picture of a chip in a small award card.
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/math/math.h"
#include "game/config/records_fwd.h"

namespace game {

/// Null when the Chip row, or its Hero row, is missing.
std::shared_ptr<JsonClass::Hero> HeroOfChip(int chipSid);

/// "#RRGGBB" of the skill's slot. Nothing when the Chip row is missing, or the player has no skill of its kind.
std::optional<std::string> SkillColorOfChip(int chipSid);
/// That colour, or a pale red when the player has no such skill. Nothing when the Chip row is missing.
std::optional<engine::Color> CardColorOfSkillChip(int chipSid);

}  // namespace game
