/// Helpers that the tables, the player, the battle and the screens share. The display of big numbers is in zv_int.h.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/math/math.h"
#include "game/core/date_time.h"
#include "game/core/skill_target_type.h"
#include "game/core/zv_int.h"

namespace engine {
class RectTransform;
class SceneObject;
class Sprite;
}  // namespace engine

namespace game {

class FightBehaviour;

inline namespace ExtensionMethods {
float DistanceTo(const engine::SceneObject* object, engine::Vector3 point);
}

namespace ToolKit {

// Lists in table cells. Only an empty text gives an empty list; a piece that is no number gives 0.

std::vector<int> SplitStringToIntArray(std::string_view str, char splitChar = ',');
std::vector<float> SplitStringToFloatArray(std::string_view str, char splitChar = ',');
/// Zero for an empty text, and, with a log line, for anything but three pieces.
engine::Vector3 SplitStringToVecor3(std::string_view str, char splitChar = ',');

// The preference store.

bool HasKey(const std::string& key);
std::string GetString(const std::string& key);
int GetInt(const std::string& key);
float GetFloat(const std::string& key);
void SetString(const std::string& key, const std::string& value);
void SetInt(const std::string& key, int value);
void SetFloat(const std::string& key, float value);
void DeleteKey(const std::string& key);

// Stamps. A local stamp counts from 1970 on the device's own clock; the server's stamps are universal.

inline constexpr DateTime DateTime_1970;
/// Local, in seconds.
std::int64_t GetCurretTimeStamp();
std::int64_t GetCurretTimeMilliStamp();
/// The local stamp of the midnight that began today.
std::int64_t GetCurretDayMilliStamp();
/// These two read a local stamp back.
DateTime GetDateTimeWithoutArea(std::int64_t ms);
DateTime GetDateTimeWithSecond(std::int64_t s);
/// From a universal stamp in milliseconds to local time, and back.
DateTime GetDateTimeWithKind(std::int64_t ms);
std::int64_t GetTimeSpanWithKind(DateTime dateTime);

/// True once for each new local date. Whoever hears it runs `OtherDayRefresh`.
bool CheckIsOtherDay();
void OtherDayRefresh();

// Durations. Mind the type: a std::int64_t is milliseconds, an int is seconds.

/// Hours, minutes, and the rest in the argument's own unit.
std::array<int, 3> GetTimeData(std::int64_t ms);
std::array<int, 3> GetTimeData(int s);
/// "01:02:05".
std::string GetTime(std::int64_t ms);
std::string GetTime(int s);
/// The same three numbers, each with its localised unit.
std::string GetTimeStr(std::int64_t ms);
/// Minutes and seconds: "62:05".
std::array<int, 2> GetTimeDataWithTwoMumbers(int s);
std::string GetTimeWithTwoMumbers(int s);

// The scrambling of the bodies exchanged with the server. Safe on any thread.

std::string XOREncrypt(std::string text);
/// Throws FormatError when the text is not Base64.
std::string XORDecrypt(std::string_view text);
/// Its own inverse.
void XOR(std::string& bytes);

// Strength. `isAttacker` leaves the player's boosts and talents out.

ZVInt GetSkillAtk(ZVInt baseValue, int skillLevel, float starBuff, bool isAttacker);
/// These two are for summoned units.
ZVInt GetSkillNPCAtk(ZVInt baseValue, int skillLevel, float starBuff, bool isAttacker);
ZVInt GetSkillNPCLife(ZVInt baseValue, int skillLevel, float starBuff);
ZVInt GetTurretFightPower();
ZVInt GetHeroFightPower();
ZVInt GetSkillsFightPower();
/// A factor: 1 while no talent has a level.
ZVInt GetTalentsFightPower();
ZVInt GetTotalFightPower();

/// `All` matches even no unit, but never a bodiless skill carrier.
bool IsBuffTarget(const FightBehaviour* unit, SkillTargetType targetType);
/// Wraps a Sid past `endSid` back into [startSid, endSid].
int GetLoopSid(int originSid, int startSid, int endSid);

// Geometry and the device.

float DistanceWithoutY(engine::Vector3 a, engine::Vector3 b);
float GetPlayerBaseRadiusByWallIndex(int wallIndex);
/// A point on the screen, in pixels, as a local position in a rectangle that covers the screen.
engine::Vector3 GetUIPosition(engine::Vector2 screenPosition, engine::RectTransform* rectTransform);
/// What the main camera sees now; null without a display.
std::shared_ptr<engine::Sprite> CaptureMainCamera();
/// Calls a method of the application's native part, where it has one.
void CallAndroidMethod(const std::string& methodName);
void CallAndroidMethod(const std::string& methodName, const std::string& parms);
/// The file name under which a downloaded image is cached; empty when the address gives no usable one.
std::string GetImageName(std::string_view url);
/// Whether the text BEGINS with a Latin letter.
bool StringContainAlphabet(std::string_view input);
inline void SetIosFastModel() {}

}  // namespace ToolKit
}  // namespace game
