/// The chapters around the current one. After a chapter's last boss, closing it starts the next level.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace engine {
class GridLayout;
}

namespace game {

struct UIWorldMapShowParameter : UIBaseShowParameter {
  UIWorldMapShowParameter(int oldChapterSid, int newChapterSid)
      : OldChapterSid(oldChapterSid), NewChapterSid(newChapterSid) {}

  int OldChapterSid;
  int NewChapterSid;
};

class WorldMapItem : public ViewBind::Context {
 public:
  Property<bool> UnlockedProperty;
  Property<bool> FinishedProperty;
  /// The player stands at its first level.
  Property<bool> IsNewProperty;
  Property<std::string> NameProperty;
  Property<std::string> IconProperty;
  Property<std::string> ProgressProperty;

  static void Describe(Type<WorldMapItem>& type);
  void Refresh(const std::shared_ptr<JsonClass::Chapter>& chapter);
  void ItemObjectInit() override;
};

class WorldMapControl;

class WorldMapView : public ViewOf<WorldMapView, WorldMapControl> {
 public:
  /// Its parent is the visible area.
  Handle<GridLayout> GridLayoutGroup;

  /// Scrolls the current chapter into view.
  void Center();

 private:
  void OnCreated() override;
};

class WorldMapControl : public ControlOf<WorldMapView> {
 public:
  Collection<WorldMapItem> WorldMapList;

  explicit WorldMapControl(WorldMapView* view);
  static void Describe(Type<WorldMapControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;
  void AddListener() override;
  void RemoveListener() override;
  void OnClickClose();

 private:
  void Refresh(int oldChapterSid, int newChapterSid);
  void WorldMapItemInited();
  void CenterOnceRowsExist();
  void OnChapterSelected();

  int m_InitializedCount = 0;
  bool m_NewChapter = false;
};

}  // namespace game
