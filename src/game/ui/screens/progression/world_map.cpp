/*
 * Shows a window of chapters around the current one and scrolls to it. Refresh fills the list, and
 * since rows may be set up later, each reports by message and the view is centred once the count
 * of reports matches the list. The battle is paused while the map is open. When the map was opened
 * for a move to another chapter, closing it also enters the next level.
 */
#include "game/ui/screens/progression/world_map.h"

#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/player/services/pve_manager.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<WorldMapItem, WorldMapView, WorldMapControl> kTypes;

// Both the current level and its chapter have to exist; Require is given a name for each to
// report.
int CurrentChapterSid() {
  const JsonClass::PVE& level = Require(GeneralManager::GetManager<PVEManager>()->CurrentPVE, "the current level");
  return Require(level.Chapter(), "the current chapter").Sid;
}

// Half the window lies before the current chapter, but never below sid 1. With 7 shown, chapter 10
// starts the window at 10 - 3 = 7, and chapter 2 gives -1, raised to 1.
int FirstShownChapterSid() { return std::max(1, CurrentChapterSid() - Setting::Instance()->ChapterShowCount / 2); }

}  // namespace

void WorldMapItem::Describe(Type<WorldMapItem>& type) {
  type.Field("UnlockedProperty", &WorldMapItem::UnlockedProperty);
  type.Field("FinishedProperty", &WorldMapItem::FinishedProperty);
  type.Field("IsNewProperty", &WorldMapItem::IsNewProperty);
  type.Field("NameProperty", &WorldMapItem::NameProperty);
  type.Field("IconProperty", &WorldMapItem::IconProperty);
  type.Field("ProgressProperty", &WorldMapItem::ProgressProperty);
}

void WorldMapItem::Refresh(const std::shared_ptr<JsonClass::Chapter>& chapter) {
  UnlockedProperty = chapter->IsUnlocked();
  FinishedProperty = chapter->IsFinished();
  // New means open, unfinished and still at its first level. OnChapterSelected relies on this
  // flag.
  IsNewProperty = chapter->IsUnlocked() && !chapter->IsFinished() && chapter->CurIndex() == 1;
  NameProperty = chapter->GetShowName();
  IconProperty = chapter->Icon;
  ProgressProperty = Format("{0}/{1}", chapter->CurIndex(), chapter->TotalCount());
}

void WorldMapItem::ItemObjectInit() { Messenger::Broadcast(EGameEvent::E_WorldMapItemInited); }

void WorldMapView::OnCreated() {
  GridLayoutGroup = Owner()->GetComponentInChildren<GridLayout>();
  UIBaseView::OnCreated();
}

void WorldMapView::Center() {
  SceneObject& grid = *GridLayoutGroup->Owner();
  const float visibleHeight = grid.Parent()->GetComponent<RectTransform>()->Size().y;
  const float cellHeight = GridLayoutGroup->CellSize.y;
  // The child positions read below are valid only after the layout has placed the new rows.
  Layout::RebuildNow(&grid);
  // Turns the chapter into a row index: chapter 10 in a window from 7 is row 3. This counts on no
  // sid in between being absent from the table.
  const int current = CurrentChapterSid() - FirstShownChapterSid();
  // Nothing to scroll if that row is missing or the rows fit: 4 rows of 100 fit in a height of
  // 500.
  if (current >= grid.ChildCount() || cellHeight * static_cast<float>(grid.ChildCount()) <= visibleHeight) return;

  const float currentY = grid.Child(current)->LocalPosition().y;
  const float above = grid.Children().front()->LocalPosition().y - currentY;
  const float below = currentY - grid.Children().back()->LocalPosition().y;
  // The room on either side of a centred row: a height of 500 and rows of 100 leave 200. A row no
  // further than that from the first cannot be centred.
  const float half = (visibleHeight - cellHeight) / 2;
  // The two ends overshoot, and the scroll view takes them back to its edge.
  Vector3 position = grid.LocalPosition();
  if (above <= half) {
    position.y = 0;
  } else {
    // Moving the grid by -currentY cancels the row's own offset: a row at -450 puts the grid at
    // 450.
    position.y = below > half ? -currentY : grid.GetComponent<RectTransform>()->Size().y;
  }
  grid.SetLocalPosition(position);
}

WorldMapControl::WorldMapControl(WorldMapView* view) : ControlOf(view) {
  WorldMapList.OnSelectionChange.Add(this, &WorldMapControl::OnChapterSelected);
}

void WorldMapControl::Describe(Type<WorldMapControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("WorldMapList", &WorldMapControl::WorldMapList);
  type.Method("OnClickClose", &WorldMapControl::OnClickClose);
}

void WorldMapControl::Show(ShowParameter parameter) {
  BattleSceneBehaviour::SetPauseBattle(true);
  UIBaseControl::Show(parameter);
  // Opened without an argument, both sids are 0, so no chapter change is recorded.
  if (!parameter) Refresh(0, 0);
  if (const auto move = ParameterAs<UIWorldMapShowParameter>(parameter))
    Refresh(move->OldChapterSid, move->NewChapterSid);
}

void WorldMapControl::Hide() {
  BattleSceneBehaviour::SetPauseBattle(false);
  UIBaseControl::Hide();
}

void WorldMapControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_WorldMapItemInited, this, &WorldMapControl::WorldMapItemInited);
}

void WorldMapControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_WorldMapItemInited, this, &WorldMapControl::WorldMapItemInited);
}

void WorldMapControl::Refresh(int oldChapterSid, int newChapterSid) {
  m_NewChapter = oldChapterSid != newChapterSid;
  std::vector<std::shared_ptr<JsonClass::Chapter>> chapters;
  for (int i = 0; i < Setting::Instance()->ChapterShowCount; ++i) {
    // Sids without a chapter are skipped, so the list can be shorter than the window.
    if (const auto chapter = SampleFactory::ChapterSampleFactory.Get(FirstShownChapterSid() + i))
      chapters.push_back(chapter);
  }
  Refill(WorldMapList, chapters, &WorldMapItem::Refresh);
  // Needed for rows that already exist and will send no further message; with new rows still
  // pending, the counts differ and this does nothing.
  CenterOnceRowsExist();
}

void WorldMapControl::WorldMapItemInited() {
  ++m_InitializedCount;
  CenterOnceRowsExist();
}

void WorldMapControl::CenterOnceRowsExist() {
  // With 7 rows, the sixth report does nothing and the seventh centres the map.
  if (m_InitializedCount == WorldMapList.Count()) m_View->Center();
}

// Picking the new chapter works like the close button; other rows do not react.
void WorldMapControl::OnChapterSelected() {
  if (const auto chapter = WorldMapList.SelectedItem(); chapter && chapter->IsNewProperty) OnClickClose();
}

void WorldMapControl::OnClickClose() {
  // Copied before Back, which may hide or release this control, so no member is read afterwards.
  const bool startsNextLevel = m_NewChapter;
  UIManager::Instance()->Back();
  if (startsNextLevel) Messenger::Broadcast(EGameEvent::E_EnterLevel, true);
}

}  // namespace game
