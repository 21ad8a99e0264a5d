/// What the stars of one type of hero add to the attack of each family of turrets.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

// A HeroType does not turn into this by itself, as the constructor is explicit: the caller has to
// build the parameter.
struct UIHeroTypeAdditionShowParameter : UIBaseShowParameter {
  explicit UIHeroTypeAdditionShowParameter(game::HeroType heroType);

  // Written with game:: because the member takes the name of its own type, which the bare name
  // would no longer mean inside this struct.
  game::HeroType HeroType;
  HaloTypeEnum HaloType = HaloTypeEnum::HeroInfantry;
};

struct TipItem {
  std::string Tip;
  // Without the initialisers here and below, an item made by default would hold indeterminate
  // values.
  int StarLevel = 0;
  bool IsUnlock = false;
};

class HeroTypeAdditionItem : public ViewBind::Context {
 public:
  Property<std::string> ContentProperty;
  Property<bool> IsUnLockProperty;
  Property<std::string> StarLevelProperty;

  explicit HeroTypeAdditionItem(const TipItem& item);
  static void Describe(Type<HeroTypeAdditionItem>& type);
};

class HeroTypeAdditionControl;

class HeroTypeAdditionView : public ViewOf<HeroTypeAdditionView, HeroTypeAdditionControl> {};

class HeroTypeAdditionControl : public ControlOf<HeroTypeAdditionView> {
 public:
  Collection<HeroTypeAdditionItem> AdditionList;
  Property<std::string> GunValueProperty;
  Property<std::string> LaserValueProperty;
  Property<std::string> MissileValueProperty;
  Property<std::string> InstructionProperty;
  Property<bool> ShowTipProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<HeroTypeAdditionControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickClose();

  // Static, so it cannot read m_Parameter: the caller passes both the halo and the type of hero.
  static std::string GetAddStringByHaloType(HaloTypeEnum haloType, HeroType heroType);
  /// The stars behind the bonuses, once for each halo that they serve.
  std::vector<TipItem> GetTurretAdditionTipList() const;

 private:
  void Refresh(const UIHeroTypeAdditionShowParameter& parameter);

  // Null until a parameter is stored.
  std::shared_ptr<UIHeroTypeAdditionShowParameter> m_Parameter;
};

}  // namespace game
