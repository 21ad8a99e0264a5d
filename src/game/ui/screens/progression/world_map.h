/// The map of the chapters.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

struct UIWorldMapShowParameter : UIBaseShowParameter {
  UIWorldMapShowParameter(int oldChapterSid, int newChapterSid)
      : OldChapterSid(oldChapterSid), NewChapterSid(newChapterSid) {}

  int OldChapterSid;
  int NewChapterSid;
};

class WorldMapControl;

// TODO: stand-in
class WorldMapView : public ViewOf<WorldMapView, WorldMapControl> {};

class WorldMapControl : public ControlOf<WorldMapView> {
 public:
  using ControlOf::ControlOf;
};

}  // namespace game
