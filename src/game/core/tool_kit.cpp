/// The helpers for lists, preferences, time, scrambling and geometry.
#include "game/core/tool_kit.h"

#include "engine/platform/digest.h"
#include "engine/platform/preferences.h"
#include "game/app/app_settings.h"
#include "game/core/prelude.h"
#include "game/core/text/localization.h"

namespace game {

// Gathers small helpers that mostly turn one plain value into another: text into numbers, stamps
// into dates and clock texts, bytes into scrambled text. The time functions share one split into
// hours, minutes and a rest, whose unit follows the caller's. Dates are built from stamps held
// within fixed limits. Scrambling depends on a modulus from the application's settings, so both
// directions need the same one.
float ExtensionMethods::DistanceTo(const SceneObject* object, Vector3 point) {
  return Distance(Require(object, "the object to measure from").Position(), point);
}

namespace ToolKit {
namespace {

constexpr int kSecondsPerMinute = 60;
constexpr int kMinutesPerHour = 60;

// A piece that is not a number becomes 0 and keeps its place, so "1,x,3" gives 1, 0 and 3. An
// empty text gives no numbers, not a single 0.
template <class Number>
std::vector<Number> SplitNumbers(std::string_view text, char separator) {
  std::vector<Number> numbers;
  if (text.empty()) return numbers;
  for (const std::string& piece : Split(text, separator)) numbers.push_back(Parse<Number>(piece).value_or(0));
  return numbers;
}

// `minute` is the length of a minute in the unit of `duration`, and the rest comes back in that
// unit. 3725 with 60 gives 1, 2 and 5; 3725000 with 60000 gives 1, 2 and 5000.
std::array<int, 3> HoursMinutesAndRest(std::int64_t duration, std::int64_t minute) {
  const std::int64_t hour = minute * kMinutesPerHour;
  return {static_cast<int>(duration / hour), static_cast<int>(duration % hour / minute),
          static_cast<int>(duration % minute)};
}

// Drops the part of a second first, so that the rest is in seconds: 1999 ms gives 1.
std::array<int, 3> HoursMinutesAndSeconds(std::int64_t ms) {
  return HoursMinutesAndRest(ms / DateTime::kMillisecondsPerSecond, kSecondsPerMinute);
}

std::string Padded(int number) { return Format(number < 10 ? "0{0}" : "{0}", number); }

// Hours are not wrapped into days and may take more than two digits, as in "100:00:00".
std::string ClockText(std::array<int, 3> parts) {
  return Format("{0}:{1}:{2}", Padded(parts[0]), Padded(parts[1]), Padded(parts[2]));
}

}  // namespace

std::vector<int> SplitStringToIntArray(std::string_view str, char splitChar) {
  return SplitNumbers<int>(str, splitChar);
}

std::vector<float> SplitStringToFloatArray(std::string_view str, char splitChar) {
  return SplitNumbers<float>(str, splitChar);
}

Vector3 SplitStringToVecor3(std::string_view str, char splitChar) {
  const std::vector<float> parts = SplitStringToFloatArray(str, splitChar);
  if (parts.size() == 3) return {parts[0], parts[1], parts[2]};
  // An empty text quietly gives zero; any other count than three is logged as well.
  if (!parts.empty()) Log::Error("解析Vector3出错:{0}", str);
  return kZero;
}

bool HasKey(const std::string& key) { return Preferences::Instance().HasKey(key); }
std::string GetString(const std::string& key) { return Preferences::Instance().GetString(key); }
int GetInt(const std::string& key) { return Preferences::Instance().GetInt(key); }
float GetFloat(const std::string& key) { return Preferences::Instance().GetFloat(key); }
void SetString(const std::string& key, const std::string& value) { Preferences::Instance().SetString(key, value); }
void SetInt(const std::string& key, int value) { Preferences::Instance().SetInt(key, value); }
void SetFloat(const std::string& key, float value) { Preferences::Instance().SetFloat(key, value); }
void DeleteKey(const std::string& key) { Preferences::Instance().DeleteKey(key); }

std::int64_t GetCurretTimeStamp() { return GetCurretTimeMilliStamp() / DateTime::kMillisecondsPerSecond; }
std::int64_t GetCurretTimeMilliStamp() { return DateTime::Now() - DateTime_1970; }
// The stamp of today's midnight, by the same clock as `Now`.
std::int64_t GetCurretDayMilliStamp() { return DateTime::Now().Date() - DateTime_1970; }

// Stamps come from the server too. Held within some eight thousand years, no sum or difference of dates overflows.
constexpr std::int64_t kFarthestSecond = 250'000'000'000;
constexpr std::int64_t kFarthestMs = kFarthestSecond * DateTime::kMillisecondsPerSecond;

DateTime GetDateTimeWithoutArea(std::int64_t ms) {
  return DateTime_1970.AddMilliseconds(engine::Clamp(ms, -kFarthestMs, kFarthestMs));
}
DateTime GetDateTimeWithSecond(std::int64_t s) {
  return DateTime_1970.AddSeconds(engine::Clamp(s, -kFarthestSecond, kFarthestSecond));
}
// Shifts the stamp to local time by the zone's offset, which `GetTimeSpanWithKind` takes off
// again.
DateTime GetDateTimeWithKind(std::int64_t ms) { return GetDateTimeWithoutArea(ms).AddSeconds(WallClock::ZoneOffset()); }
std::int64_t GetTimeSpanWithKind(DateTime dateTime) {
  return dateTime.AddSeconds(-WallClock::ZoneOffset()) - DateTime_1970;
}

// The argument's type chooses the unit: a 64-bit value is milliseconds, and so is its third part,
// while an `int` is seconds throughout. Thus `GetTime(90)` is "00:01:30", but the same 90 as a
// 64-bit value is "00:00:00".
std::array<int, 3> GetTimeData(std::int64_t ms) { return HoursMinutesAndRest(ms, DateTime::kMillisecondsPerMinute); }
std::array<int, 3> GetTimeData(int s) { return HoursMinutesAndRest(s, kSecondsPerMinute); }
std::string GetTime(std::int64_t ms) { return ClockText(HoursMinutesAndSeconds(ms)); }
std::string GetTime(int s) { return ClockText(GetTimeData(s)); }

std::string GetTimeStr(std::int64_t ms) {
  const auto [hours, minutes, seconds] = HoursMinutesAndSeconds(ms);
  return Padded(hours) + Localization::Get("Hour") + Padded(minutes) + Localization::Get("Minute") + Padded(seconds) +
         Localization::Get("Second");
}

// Minutes run on past the hour: 3725 gives 62 and 5, shown as "62:05".
std::array<int, 2> GetTimeDataWithTwoMumbers(int s) { return {s / kSecondsPerMinute, s % kSecondsPerMinute}; }

std::string GetTimeWithTwoMumbers(int s) {
  const auto [minutes, seconds] = GetTimeDataWithTwoMumbers(s);
  return Format("{0}:{1}", Padded(minutes), Padded(seconds));
}

std::string XOREncrypt(std::string text) {
  // Changes only this function's own copy. The result may hold any byte, hence the Base64 after
  // it.
  XOR(text);
  return Base64Encode(text);
}

std::string XORDecrypt(std::string_view text) {
  std::optional<std::string> bytes = Base64Decode(text);
  if (!bytes) throw FormatError("The text is not Base64");
  // The same step undoes itself, as long as the modulus is the one used for scrambling.
  XOR(*bytes);
  return EncodeUtf8(DecodeUtf8(*bytes));  // Replaces what is not UTF-8.
}

void XOR(std::string& bytes) {
  const int modulus = AppSettings::Get().ScrambleModulus;
  // A modulus of 0 would divide by zero below, and a negative one would turn into a huge unsigned
  // number.
  if (modulus < 1) throw std::out_of_range("ScrambleModulus must be at least 1");
  // With a modulus of 3 the bytes are combined with 0, 1, 2, 0, 1 and so on; a modulus of 1
  // changes nothing.
  for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] ^= static_cast<char>(i % modulus);
}

// Numbers past the end go round within `startSid` to `endSid`, both included: 12 in 5 to 10 gives
// 5 + 7 % 6 = 6. Those below the start stay as they are. `endSid` must not be less than
// `startSid`, or the divisor may be 0.
int GetLoopSid(int originSid, int startSid, int endSid) {
  return originSid < startSid ? originSid : startSid + (originSid - startSid) % (endSid - startSid + 1);
}

float DistanceWithoutY(Vector3 a, Vector3 b) { return Length(Flat(a - b)); }

// Index 0 gives 10 and each wall adds 3.75, so index 2 gives 17.5.
float GetPlayerBaseRadiusByWallIndex(int wallIndex) {
  constexpr float kFirstWallRadius = 10;
  constexpr float kRadiusPerWall = 5 * 0.75f;
  return kFirstWallRadius + wallIndex * kRadiusPerWall;
}

std::string GetImageName(std::string_view url) {
  // Without a slash `rfind` gives `npos`, which wraps to 0 when 1 is added, so the whole text is
  // the name. After a final slash the name is empty.
  const std::string_view name = url.substr(url.rfind('/') + 1);
  // "." and ".." name directories, not an image.
  return std::string(name == "." || name == ".." ? "" : name);
}

// Looks at the first character alone, in either case: "Q1" counts and "1Q" does not. An empty text
// sorts before "a" and gives false.
bool StringContainAlphabet(std::string_view input) {
  const std::string first = ToLower(input.substr(0, 1));
  return first >= "a" && first <= "z";
}

}  // namespace ToolKit
}  // namespace game
