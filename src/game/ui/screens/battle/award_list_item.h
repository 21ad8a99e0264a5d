/// One award card.
#pragma once

#include "game/config/records_fwd.h"
#include "game/player/player.h"
#include "game/ui/framework/model/context.h"

namespace game {

// TODO: stand-in
class AwardListItem : public ViewBind::Context {
 public:
  // Sets just these two; the name stays empty and TargetData null until someone fills them in.
  AwardListItem(int sid, int count) : CountProperty(count), Sid(sid) {}

  ViewBind::Property<std::string> NameProperty;
  ViewBind::Property<int> CountProperty;
  int Quality = 1;
  int Sid = 0;
  AwardType ResourceType{};
  std::shared_ptr<JsonClass::JsonBase> TargetData;
  int TargetLevel = 0;
  bool IsUpgraded = false;

  // Reads CountProperty at the moment of the call, so changing the displayed count changes the
  // amount granted.
  void GetAward(DiamondChangeReason reason) const { Player::Instance()->AwardAdd(Sid, CountProperty, reason); }
};

}  // namespace game
