/// The calendar behind DateTime.
#include "game/core/date_time.h"

#include <chrono>

#include "engine/base/time.h"

namespace game {
namespace {

using namespace std::chrono;

// Converts between calendar fields and a single count of milliseconds since 1970. Rounding is
// down, not towards zero, so times before 1970 also fall on the right day: -1 ms is 1969-12-31
// with 86,399,999 ms gone.
year_month_day CalendarDate(DateTime time) { return sys_days(floor<days>(milliseconds(time.MillisecondsSince1970()))); }

}  // namespace

DateTime::DateTime(int year, int month, int day, int hour, int minute, int second) {
  // A day past the month's end runs on, so 31 April becomes 1 May.
  const sys_days date = std::chrono::year(year) / month / day;
  // Hours, minutes and seconds are simply added, so hour 24 is the next midnight.
  m_Milliseconds = milliseconds(date.time_since_epoch() + hours(hour) + minutes(minute) + seconds(second)).count();
}

DateTime DateTime::Now() { return DateTime(engine::WallClock::LocalMs()); }
DateTime DateTime::UtcNow() { return DateTime(engine::WallClock::UniversalMs()); }

int DateTime::Year() const { return static_cast<int>(CalendarDate(*this).year()); }
int DateTime::Month() const { return static_cast<unsigned>(CalendarDate(*this).month()); }
int DateTime::Day() const { return static_cast<unsigned>(CalendarDate(*this).day()); }

std::int64_t DateTime::TimeOfDay() const {
  const milliseconds time(m_Milliseconds);
  return (time - floor<days>(time)).count();
}

}  // namespace game
