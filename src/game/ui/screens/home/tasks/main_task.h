/// The main tasks. One may pay twice: once when it is claimed, and once more for an advert.
#pragma once

#include "game/ui/screens/home/tasks/mission_row.h"

namespace game {

class MainTaskControl;

class MainTaskBaseItem : public MissionRow {
 public:
  static void Describe(Type<MainTaskBaseItem>& type);

  void Refresh(const std::shared_ptr<JsonClass::Mission>& mission) { ShowMission(mission, NextAwardOf(*mission)); }
  void OnClickADGet();
  void OnClickGoTo();
};

class MainTaskView : public ViewOf<MainTaskView, MainTaskControl> {
 public:
  Handle<RectTransform> Content;

  static void Describe(Type<MainTaskView>& type);
};

class MainTaskControl : public ControlOf<MainTaskView> {
 public:
  Collection<MainTaskBaseItem> MainTaskMissionList;

  using ControlOf::ControlOf;
  static void Describe(Type<MainTaskControl>& type);

  void Show(ShowParameter parameter) override;
  void AddListener() override;
  void RemoveListener() override;
  void Refresh();
  void OnClickClose();
};

}  // namespace game
