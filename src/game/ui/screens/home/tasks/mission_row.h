/// What the rows of the task screen and of the main-task screen share.
#pragma once

#include <optional>

#include "game/config/records_fwd.h"
#include "game/player/awards/award_base.h"
#include "game/ui/framework/screen.h"

namespace engine {
class RectTransform;
}

namespace game {

/// Nothing for a mission without an award.
std::optional<AwardBase> FirstAwardOf(const JsonClass::Mission& mission);
/// The same, until a main task has only its advert's award left.
std::optional<AwardBase> NextAwardOf(const JsonClass::Mission& task);

class MissionRow : public ViewBind::Context {
 public:
  std::shared_ptr<JsonClass::Mission> Mission;
  Property<std::string> AwardProperty;
  Property<std::string> AwardIconProperty;
  Property<std::string> DescribeProperty;
  Property<std::string> ProgressProperty;
  Property<float> ProgressValueProperty;
  Property<std::string> FillColorProperty;
  /// 0 under way, 1 claimable, 2 claimed, 5 claimed with the advert's award too.
  Property<int> MissionStateProperty;
  Property<bool> CanGoToProperty;
  Property<int> TypeProperty;
  Property<std::string> SkillBgProperty;
  /// True for a hero chip, despite the name.
  Property<bool> NotHeroProperty;

  static void Describe(Type<MissionRow>& type);

  void OnClickGet();

 protected:
  void ShowMission(std::shared_ptr<JsonClass::Mission> mission, const std::optional<AwardBase>& award);

 private:
  void ShowAward(const std::optional<AwardBase>& award);
};

}  // namespace game
