/*
 * Writes a date and time as fixed-width text and reads it back by position, accepting only text
 * that writing would reproduce.
 */
#include "game/player/save/saved_time.h"

#include <fmt/format.h>

#include "engine/base/text.h"

namespace game {

std::string ToSavedTime(DateTime time) {
  return fmt::format("{:04}-{:02}-{:02} {:02}:{:02}:{:02}", time.Year(), time.Month(), time.Day(), time.Hour(),
                     time.Minute(), time.Second());
}

DateTime FromSavedTime(std::string_view text) {
  const DateTime earliest(1, 1, 1);
  if (text.size() != ToSavedTime(earliest).size()) return earliest;
  const auto number = [text](int from, int digits) {
    return engine::Parse<int>(text.substr(from, digits)).value_or(0);
  };
  const DateTime time(number(0, 4), number(5, 2), number(8, 2), number(11, 2), number(14, 2), number(17, 2));
  // Catches wrong separators: "2027/03/01 10:00:00" gives the right numbers but is written back
  // with dashes, so it differs.
  return ToSavedTime(time) == text ? time : earliest;
}

}  // namespace game
