/// The catalogue of analytics events. A producer writes `RecordEvent(InitEvent(userId))`.
#pragma once

#include <optional>
#include <string>
#include <variant>

#include "game/core/date_time.h"
#include "game/core/prelude.h"
#include "game/player/player_enums.h"

namespace game {

// Models analytics events as small value objects. CustomEvent holds the id, the name and the named
// properties, and the derived types add only constructors and enums, no data, so RecordEvent can
// take any of them as a const CustomEvent& and still see the whole event. A producer builds a
// temporary and passes it straight on. AwardType is declared here without its values, which is
// enough to pass it by value, while JsonClass::PVE stays incomplete and so appears only by
// reference.
enum class AwardType;

namespace JsonClass {
class PVE;
}

// Its constructor is protected, so an event is made through a derived type. A property holds text,
// a whole number or a DateTime; another kind of value has to be converted to one of these before
// Set.
class CustomEvent {
 public:
  using Property = std::variant<std::string, int, DateTime>;

  // The id and name stay public and writable, so a type that derives from a finished event can
  // replace what its base constructor set.
  int id = 0;
  std::string name;

  const OrderedMap<std::string, Property>& ToProperties() const { return m_Properties; }
  void Set(const std::string& property, Property value) { m_Properties.Set(property, std::move(value)); }

 protected:
  CustomEvent(int eventId, std::string eventName) : id(eventId), name(std::move(eventName)) {}

 private:
  OrderedMap<std::string, Property> m_Properties;
};

/// No analytics service is attached, so events end here.
inline void RecordEvent(const CustomEvent&) {}

/// What an analytics service would add to every event.
struct DynamicProp {
  OrderedMap<std::string, CustomEvent::Property> GetDynamicSuperProperties() const;
};

/// How a level is being played.
enum class PassType { NewStart, RetryAfterLoss, ReplayAfterWin };

/// How an item was got. From 10 on it is an AwardSource plus 10: see PropsGetMethodOf.
enum class PropsGetMethod {
  PVE,
  ChipUnlock,
  MainTurretAdvance,
  BaseUpgrade,
  CoinUpgrade,
  // The explicit 10 leaves 5 to 9 unused after CoinUpgrade, which is 4, and makes Shop 11 and
  // SignIn 12. A value inserted among these three shifts those after it and breaks their offset
  // from AwardSource.
  Paradrop = 10,
  Shop,
  SignIn,
};
PropsGetMethod PropsGetMethodOf(AwardSource source);

enum class PropsType { SkillChip, Skill, Turret, Hero, HeroChip, Talent };

// Counts from 1, so EnterMainScreen is 5. A new stage placed in the middle renumbers those after
// it.
enum class ModuleConversionTypeEnum { LoadTables = 1, LoadResources, LoadPlayerData, InitPlayerData, EnterMainScreen };

struct InitEvent : CustomEvent {
  explicit InitEvent(const std::string& userId);
};

// The time is the caller's: GameComponent passes DateTime::Now() when a device without a stored
// user id gets one.
struct RegisterEvent : CustomEvent {
  RegisterEvent(const std::string& userId, DateTime time);
};

class AdEvent : public CustomEvent {
 protected:
  AdEvent(int eventId, std::string eventName);
};

struct AdButtonShowEvent : AdEvent {
  enum class PositionType {
    Draw,
    Revive,
    MultipliedReward,
    Stamina,
    UnlockItem,
    UnlockLevel,
    SpeedUp,
    UpgradeItem,
    Skip,
    KeepProgress,
    Share,
  };

  AdButtonShowEvent(AdvertisingType type, const std::optional<std::string>& boxName);
};

// Has to be built through the AdButtonShowEvent constructor, so it starts out with the id, name
// and properties of a show event. Whatever should differ for a click must be set after that.
struct AdButtonClickEvent : AdButtonShowEvent {
  explicit AdButtonClickEvent(AdvertisingType type, const std::optional<std::string>& boxName = {});
};

struct GuideEvent : CustomEvent {
  GuideEvent(int sid, const std::string& content);
};

struct LevelUpEvent : CustomEvent {
  LevelUpEvent(int level, bool hero);
};

struct StartPVEChallengeEvent : CustomEvent {
  StartPVEChallengeEvent(const JsonClass::PVE& pve, PassType type);
};

struct EndPVEChallengeEvent : CustomEvent {
  EndPVEChallengeEvent(const JsonClass::PVE& pve, bool win, int costTime, PassType type);
};

struct SimplePropsGetEvent : CustomEvent {
  SimplePropsGetEvent(AwardType awardType, AwardSource source, int count);
};

struct SimplePropsCostEvent : CustomEvent {
  enum class CostMethod { UpgradeTalent, UpgradeHero, StarUpHero };

  SimplePropsCostEvent(AwardType awardType, CostMethod method, int count);
};

struct PropsGetEvent : CustomEvent {
  PropsGetEvent(PropsType type, int sid, const std::string& propName, PropsGetMethod method, int count,
                const std::optional<std::string>& quality = {});
};

struct PropsLevelUpEvent : CustomEvent {
  PropsLevelUpEvent(PropsType type, int sid, const std::string& propName, int level, int afLevel,
                    const std::optional<std::string>& quality = {}, const std::string& stage = {});
};

struct GetCoinsEvent : CustomEvent {
  enum class CoinTypeEnum { Coin, Diamod };
  using CoinGetMethodEnum = DiamondChangeReason;

  GetCoinsEvent(CoinTypeEnum type, CoinGetMethodEnum method, int addValue, int curretValue);
  GetCoinsEvent(CoinTypeEnum type, const std::string& method, int addValue, int curretValue);
};

// Construction runs through GetCoinsEvent first, as with a click event, so anything particular to
// spending has to be set on top of what the base filled in.
struct CostCoinsEvent : GetCoinsEvent {
  CostCoinsEvent(CoinTypeEnum type, CoinGetMethodEnum method, int addValue, int curretValue);
  CostCoinsEvent(CoinTypeEnum type, const std::string& method, int addValue, int curretValue);
};

struct ShopTradeEvent : CustomEvent {
  enum class ShopType { Store };

  ShopTradeEvent(ShopType shopType, const std::string& itemType, const std::string& itemName, int itemNum, int coinNum,
                 const std::string& coinType);
};

struct ModuleConversionEvent : CustomEvent {
  ModuleConversionEvent(ModuleConversionTypeEnum type, const std::string& result);
};

}  // namespace game
