/// The one text form in which a save holds a local date and time: "2027-03-01 10:00:00".
#pragma once

#include <string>
#include <string_view>

#include "game/core/date_time.h"

namespace game {

std::string ToSavedTime(DateTime time);
/// Any other text, the empty one included, reads as the first moment of the year 1.
DateTime FromSavedTime(std::string_view text);

}  // namespace game
