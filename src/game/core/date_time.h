/// A calendar date and time of day, with no time zone.
#pragma once

#include <compare>
#include <cstdint>

namespace game {

// Stores one signed count of milliseconds and derives every calendar field from it on request.
// Arithmetic returns a new value and leaves the original unchanged. Because no zone is stored,
// local and universal times look alike, and callers must keep them apart.
class DateTime {
 public:
  static constexpr std::int64_t kMillisecondsPerSecond = 1000;
  static constexpr std::int64_t kMillisecondsPerMinute = 60 * kMillisecondsPerSecond;
  static constexpr std::int64_t kMillisecondsPerHour = 60 * kMillisecondsPerMinute;
  // The 64-bit type matters in the products below: 30 days are 2,592,000,000 ms, more than a
  // 32-bit int can hold.
  static constexpr std::int64_t kMillisecondsPerDay = 24 * kMillisecondsPerHour;

  /// 1970-01-01 00:00:00.
  constexpr DateTime() = default;
  constexpr explicit DateTime(std::int64_t millisecondsSince1970) : m_Milliseconds(millisecondsSince1970) {}
  DateTime(int year, int month, int day, int hour = 0, int minute = 0, int second = 0);

  /// What the device's clock shows.
  static DateTime Now();
  // Do not mix with Now: at eight hours ahead of UTC the two differ by about 28,800,000 ms.
  static DateTime UtcNow();

  std::int64_t MillisecondsSince1970() const { return m_Milliseconds; }
  int Year() const;
  int Month() const;  // From 1.
  int Day() const;    // From 1.
  int Hour() const { return static_cast<int>(TimeOfDay() / kMillisecondsPerHour); }
  // At 13:45:30 the time of day is 49,530,000 ms, which is 825 whole minutes, and 825 % 60 is 45.
  int Minute() const { return static_cast<int>(TimeOfDay() / kMillisecondsPerMinute % 60); }
  int Second() const { return static_cast<int>(TimeOfDay() / kMillisecondsPerSecond % 60); }
  /// Milliseconds since midnight.
  std::int64_t TimeOfDay() const;
  /// The midnight at which this day began.
  DateTime Date() const { return DateTime(m_Milliseconds - TimeOfDay()); }

  DateTime AddMilliseconds(std::int64_t count) const { return DateTime(m_Milliseconds + count); }
  DateTime AddSeconds(std::int64_t count) const { return AddMilliseconds(count * kMillisecondsPerSecond); }
  DateTime AddHours(std::int64_t count) const { return AddMilliseconds(count * kMillisecondsPerHour); }
  // A day is exactly 24 hours here, and a negative count goes back.
  DateTime AddDays(std::int64_t count) const { return AddMilliseconds(count * kMillisecondsPerDay); }

  /// In milliseconds.
  friend std::int64_t operator-(DateTime a, DateTime b) { return a.m_Milliseconds - b.m_Milliseconds; }
  // Compares the counts, and also supplies == and !=.
  friend auto operator<=>(DateTime, DateTime) = default;

 private:
  std::int64_t m_Milliseconds = 0;
};

}  // namespace game
