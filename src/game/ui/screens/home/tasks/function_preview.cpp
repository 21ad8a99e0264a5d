/*
 * Shows the table of unlocks as a scrolling grid with a fixed set of tiles. A build finds the next
 * unlock and lays the tiles out from its line or the one above. When the top line changes, tiles
 * out of reach go from m_ItemList, which holds those showing a row, to m_PreviewItemsQueue, and
 * are taken from there for the rows that come in. The selected row and the flags that ask for a
 * build or a first selection are kept in ViewManager, so they do not depend on which tile shows a
 * row.
 */
#include "game/ui/screens/home/tasks/function_preview.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/rect_transform.h"
#include "game/config/records.h"
#include "game/player/player.h"
#include "game/player/services/pve_manager.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<FunctionPreviewView, FunctionPreviewControl> kTypes;

// The distance from one tile to the next: 260 + 20 across and 290 + 20 down, so 280 by 310.
constexpr Vector2 kPitch = FunctionPreviewControl::ItemSize + FunctionPreviewControl::Spcaing;
constexpr float kLeftMargin = 2 * FunctionPreviewControl::Spcaing.x + 6;
/// Past this row of the table, a build begins one line above the next unlock.
constexpr int kLastPlainStart = 30;

// The first row in table order that may be previewed as next. A row that announces the box counts
// only while the box is locked. With no such row, no tiles are built.
std::optional<int> FindNextUnlock() {
  ViewManager& views = *ViewManager::Instance();
  const auto& table = SampleFactory::FuncionPreviewFactory;
  for (int index = 0; index < table.Count(); ++index) {
    const JsonClass::FunctionPreview& function = *table[index];
    if (views.CanPreviewNextUnLocked(function) && (views.IsBoxLocked || !AnnouncesBox(function))) return index;
  }
  return std::nullopt;
}

}  // namespace

bool AnnouncesBox(const JsonClass::FunctionPreview& function) {
  return static_cast<PreviewConctionType>(function.Conditions) == PreviewConctionType::BoxUnLock;
}

void FunctionPreviewView::Describe(Type<FunctionPreviewView>& type) {
  type.Base<UIBaseView>();
  type.Field("Columns", &FunctionPreviewView::Columns);
  type.Field("ScrollRect", &FunctionPreviewView::ScrollRect);
  type.Field("ScrollTrans", &FunctionPreviewView::ScrollTrans);
  type.Field("ContentTrans", &FunctionPreviewView::ContentTrans);
}

void FunctionPreviewView::OnCreated() {
  ContentItemCount = SampleFactory::FuncionPreviewFactory.Count();
  UIBaseView::OnCreated();
}

FunctionPreviewControl::FunctionPreviewControl(FunctionPreviewView* view) : ControlOf(view) {
  FunctionPreviewItemList.OnSelectionChange.Add(this, &FunctionPreviewControl::OnItemListSelectionChange);
  // A view without a scroll view is accepted; its grid then does not react to scrolling.
  if (view->ScrollRect) view->ScrollRect->Scrolled.Add(this, &FunctionPreviewControl::OnValueChanged);
}

void FunctionPreviewControl::Describe(Type<FunctionPreviewControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("FunctionPreviewItemList", &FunctionPreviewControl::FunctionPreviewItemList);
  type.Field("PreviewNameProperty", &FunctionPreviewControl::PreviewNameProperty);
  type.Field("PreviewDetailProperty", &FunctionPreviewControl::PreviewDetailProperty);
  type.Field("ContentPositionProperty", &FunctionPreviewControl::ContentPositionProperty);
  type.Field("LevelProperty", &FunctionPreviewControl::LevelProperty);
  type.Field("SpecialInfoProperty", &FunctionPreviewControl::SpecialInfoProperty);
  type.Method("OnClickClose", &FunctionPreviewControl::OnClickClose);
}

void FunctionPreviewControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(std::move(parameter));
  Refresh();
}

void FunctionPreviewControl::OnClickClose() { UIManager::Instance()->Back(); }

void FunctionPreviewControl::IniMaxLineCount() {
  // The extra line covers the one that is partly scrolled in: a viewport 900 high gives 3 + 1
  // lines.
  m_MaxLineCount = static_cast<int>(std::ceil(m_View->ScrollTrans->Size().y / kPitch.y)) + 1;
}

void FunctionPreviewControl::InitScrollContentPivot() { m_View->ContentTrans->SetPivot({0.5f, 1}); }

void FunctionPreviewControl::Refresh() {
  InitItemList();
  const auto level = GeneralManager::GetManager<PVEManager>()->CurrentPVE;
  ViewManager::Instance()->LevelCurrent = Require(level, "the current level").Level;
  // This runs even when no build was needed, so that things gained since the last Show take their
  // unlocked look.
  for (const Tile& tile : FunctionPreviewItemList.Items()) tile->ShowItem();
}

// Building.

void FunctionPreviewControl::InitItemList() {
  // True means that the tiles are up to date. Whoever clears the flag gets a new build at the next
  // Show.
  if (std::exchange(ViewManager::Instance()->RefereshNextUnLock, true)) return;
  m_LastPreviewItemSelected = nullptr;
  FunctionPreviewItemList.Clear();
  m_ItemList.clear();
  m_PreviewItemsQueue.clear();

  // The division drops an unfinished line, which the 2 makes up for with one to spare: 40 rows in
  // 3 columns get 15 lines, a height of 4670.
  const int lines = m_View->ContentItemCount / m_View->Columns + 2;
  m_View->ContentTrans->SetSizeDelta({0, lines * kPitch.y + Spcaing.y});
  if (const std::optional<int> nextUnlock = FindNextUnlock()) BuildTilesAround(*nextUnlock);
}

void FunctionPreviewControl::BuildTilesAround(int nextUnlock) {
  // With 3 columns, row 32 starts its own line at 30 and the build begins there. Row 34 has its
  // line at 33, past the limit, so that build also begins at 30.
  const int lineStart = nextUnlock - nextUnlock % m_View->Columns;
  const int start = lineStart <= kLastPlainStart ? lineStart : lineStart - m_View->Columns;
  for (int index = start; index < start + ContentItemNums; ++index) {
    const auto tile = std::make_shared<FunctionPreviewItem>();
    m_PreviewItemsQueue.push_back(tile);
    // The queue holds just the new tile here, so that is the one taken. Past the end of the table,
    // tiles stay queued as spares: from 30 in a table of 40, ten show a row and five wait.
    if (index < m_View->ContentItemCount) CreateItemByIndex(index);
    tile->BeSelectedProperty = false;
    FunctionPreviewItemList.Add(tile);
  }

  // The exchange clears the flag, so later builds neither scroll nor select until it is set again.
  if (!std::exchange(ViewManager::Instance()->m_InitBeSelected, false)) return;
  FunctionPreviewItem& next = *FunctionPreviewItemList.GetItem(nextUnlock - start);
  ContentPositionProperty = Vector3(0, std::abs(next.PositionProperty.GetValue().y), 0);
  next.BeSelectedProperty = true;
  ShowInfo(next);
}

Vector3 FunctionPreviewControl::GetItemPosByIndex(int index) const {
  const auto [line, column] = std::div(index, m_View->Columns);
  return {kLeftMargin + kPitch.x * column, -kPitch.y * line, 0};
}

// Selecting.

void FunctionPreviewControl::OnItemListSelectionChange() {
  if (const Tile selected = FunctionPreviewItemList.SelectedItem()) {
    selected->BeSelectedProperty = true;
    m_LastPreviewItemSelected = selected;
  }
  // When the selection is merely cleared, the last selected tile goes on being described.
  if (!m_LastPreviewItemSelected) return;

  // This must be read before ShowInfo, which overwrites it with the new row.
  const int formerIndex = ViewManager::Instance()->BeSelectedIndex;
  if (m_LastPreviewItemSelected->ItemIndex != formerIndex) {
    for (const Tile& tile : FunctionPreviewItemList.Items()) {
      // The former tile is sought by its row, since tiles are reused; if that row has scrolled
      // away, none matches.
      if (tile->ItemIndex == formerIndex) tile->BeSelectedProperty = false;
    }
  }
  ShowInfo(*m_LastPreviewItemSelected);
}

void FunctionPreviewControl::ShowInfo(const FunctionPreviewItem& tile) {
  if (tile.Type != PreviewType::Skill) {
    PreviewDetailProperty = tile.DetailInfoProperty.GetValue();
  } else if (const auto skill = Player::Instance()->GetSkillByKind(tile.Sid)) {
    PreviewDetailProperty = skill->GetInstruction();
  }
  PreviewNameProperty = tile.NameProperty.GetValue();
  ViewManager::Instance()->BeSelectedIndex = tile.ItemIndex;
}

// Scrolling.

void FunctionPreviewControl::InfiniteScrollRefresh() {
  m_LastPreviewItemSelected = FunctionPreviewItemList.SelectedItem();
  const int line = GetIndexByPanelPos();
  // Scrolling within one line changes no tile.
  if (line == m_CurLineIndex) return;
  Remove(line);
  const int end = std::min(m_View->Columns * (line + m_MaxLineCount), m_View->ContentItemCount);
  for (int index = m_View->Columns * line; index < end; ++index) {
    if (std::ranges::count(m_ItemList, index, &FunctionPreviewItem::ItemIndex) == 0) CreateItemByIndex(index);
  }
}

int FunctionPreviewControl::GetIndexByPanelPos() const {
  return static_cast<int>(std::max(m_View->ContentTrans->AnchoredPosition().y, 0.0f) / kPitch.y);
}

void FunctionPreviewControl::Remove(int line) {
  m_CurLineIndex = line;
  const int first = m_View->Columns * line;
  const int last = m_View->Columns * (line + m_MaxLineCount);
  // The list is emptied first and the kept tiles are put back, so nothing is erased during the
  // walk.
  for (const Tile& tile : std::exchange(m_ItemList, {})) {
    if (first <= tile->ItemIndex && tile->ItemIndex <= last) {
      m_ItemList.push_back(tile);
    } else {
      // The tile keeps its old ItemIndex in the queue. That does no harm, as InfiniteScrollRefresh
      // looks for rows in m_ItemList only.
      tile->OnHide();
      m_PreviewItemsQueue.push_back(tile);
    }
  }
}

void FunctionPreviewControl::CreateItemByIndex(int index) {
  // With no free tile the row simply stays without one.
  if (m_PreviewItemsQueue.empty()) return;
  const Tile tile = m_ItemList.emplace_back(m_PreviewItemsQueue.front());
  m_PreviewItemsQueue.pop_front();
  // The index has to be set before Show, which uses it to find the row.
  tile->ItemIndex = index;
  tile->Show(GetItemPosByIndex(index));
}

}  // namespace game
