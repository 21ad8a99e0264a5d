/*
 * Builds the tiles once, packs them into a grid of cells, and brings them up to date on every
 * showing. InitHandbook goes through the pages in table order; for each tile RefreshItem tries one
 * place after another, Mark claims the cells and InsertImage turns them into a position and size.
 * Refresh then runs over the finished list, so new progress appears without packing again.
 */
#include "game/ui/screens/progression/handbook/handbook.h"

#include "game/config/combat/handbook.h"
#include "game/config/combat/monster.h"
#include "game/config/sample_factory.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/progression/handbook/handbook_info.h"

namespace game {
namespace {

const Registered<HandbookItem, HandbookView, HandbookControl> kTypes;

constexpr char kMetTint[] = "#FFFFFF";
constexpr char kUnmetTint[] = "#000000";

constexpr int kItemSize = 180;
constexpr int kItemSpacing = 20;
// The step from one cell to the next: 180 + 20 = 200.
constexpr int kPitch = kItemSize + kItemSpacing;
// A height of 2000 holds ten rows of 200 before the content has to grow.
constexpr Vector3 kLeastContent{1000, 2000, 0};

}  // namespace

// The size is read through the member Handbook, as the parameter has been moved from by then. This
// relies on Handbook being declared before width and height.
HandbookItem::HandbookItem(std::shared_ptr<JsonClass::Handbook> handbook, std::shared_ptr<JsonClass::Monster> monster)
    : Handbook(std::move(handbook)), Monster(std::move(monster)), width(Handbook->Width), height(Handbook->Height) {
  Refresh();
}

void HandbookItem::Describe(Type<HandbookItem>& type) {
  type.Field("PostionProperty", &HandbookItem::PostionProperty);
  type.Field("RectProperty", &HandbookItem::RectProperty);
  type.Field("SpriteProperty", &HandbookItem::SpriteProperty);
  type.Field("SpriteRectProperty", &HandbookItem::SpriteRectProperty);
  type.Field("IconColorProperty", &HandbookItem::IconColorProperty);
  type.Field("IsBossProperty", &HandbookItem::IsBossProperty);
  type.Field("IsBgNormalProperty", &HandbookItem::IsBgNormalProperty);
  type.Field("BgBossProperty", &HandbookItem::BgBossProperty);
  type.Field("IsVIsibleSliderProperty", &HandbookItem::IsVIsibleSliderProperty);
  type.Field("ResearchLevelProperty", &HandbookItem::ResearchLevelProperty);
  type.Field("MonsterSliderProperty", &HandbookItem::MonsterSliderProperty);
  type.Field("HitMomsterNumsProperty", &HandbookItem::HitMomsterNumsProperty);
  type.Method("OnClickItem", &HandbookItem::OnClickItem);
}

// Sets the look that a tile starts with. A met monster gets its light tint here, but its slider,
// kill text and other background wait for MonsterUnLock.
void HandbookItem::Refresh() {
  SpriteProperty = Handbook->Icon;
  IconColorProperty = Monster->IsUnlocked ? kMetTint : kUnmetTint;
  IsBossProperty = IsBoss(*Monster);
  IsBgNormalProperty = true;
}

void HandbookItem::MonsterUnLock() {
  if (!Monster->IsUnlocked) return;
  IconColorProperty = kMetTint;
  IsBgNormalProperty = false;
  IsVIsibleSliderProperty = true;
  ResearchLevelProperty = static_cast<float>(Handbook->ResearchLevel());
  MonsterSliderProperty = Handbook->NumberPercent();
  HitMomsterNumsProperty = KillProgressText(*Handbook);
  BgBossProperty = IsBoss(*Monster);
}

void HandbookItem::OnClickItem() {
  if (Monster->IsUnlocked) {
    UIManager::Instance()->Enter<HandbookInfoControl>(std::make_shared<UIMonsterInfoShowParameter>(Handbook));
  } else {
    UIManager::Instance()->PopWarningView("Locked");
  }
}

void HandbookControl::Describe(Type<HandbookControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("HandbookList", &HandbookControl::HandbookList);
  type.Field("ContentRectProperty", &HandbookControl::ContentRectProperty);
  type.Field("UnLockNumsProperty", &HandbookControl::UnLockNumsProperty);
  type.Method("OnClickClose", &HandbookControl::OnClickClose);
}

void HandbookControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  // Reads and clears the flag in one step. A second run would add all the tiles again, to a grid
  // whose cells are already taken.
  if (std::exchange(m_IsInit, false)) InitHandbook();
  Refresh();
}

void HandbookControl::InitHandbook() {
  // Comes before the tiles, because InsertImage grows the content from this size.
  ContentRectProperty = kLeastContent;
  for (const auto& page : SampleFactory::HandbookSampleFactory) {
    const auto monster = MonsterOf(*page);
    // A page without a monster gets no tile and so doesn't count in the total either.
    if (!monster) continue;
    const auto item = std::make_shared<HandbookItem>(page, monster);
    HandbookList.Add(item);
    RefreshItem(*item);
  }
}

void HandbookControl::RefreshItem(HandbookItem& item) {
  for (int row = 0; row < kRows; ++row) {
    for (int column = 0; column < kColumns; ++column) {
      // The search starts from the top left for each tile, so a small one can still fill a gap
      // beside an earlier large one.
      if (Mark(row, column, item)) return InsertImage(row, column, item);
    }
  }
}

bool HandbookControl::Mark(int row, int column, const HandbookItem& item) {
  // Keeps the indexes below in range: with 5 columns, a tile 2 wide may start at column 3 but not
  // at 4.
  if (item.height > kRows - row || item.width > kColumns - column) return false;
  std::vector<bool*> cells;
  for (int y = row; y < row + item.height; ++y) {
    for (int x = column; x < column + item.width; ++x) {
      if (m_HandArray[y][x]) return false;
      cells.push_back(&m_HandArray[y][x]);
    }
  }
  // Nothing is set until all the cells have proved free, so a refusal halfway leaves the grid
  // untouched.
  for (bool* cell : cells) *cell = true;
  return true;
}

void HandbookControl::InsertImage(int row, int column, HandbookItem& item) {
  // Rows go down, hence the minus: row 2, column 1 lies at (220, -400).
  item.PostionProperty = Vector3(column * kPitch + kItemSpacing, -row * kPitch, 0);
  // Covers the gaps between its own cells but not the one after them: 2 cells are 2 * 200 - 20 =
  // 380.
  item.RectProperty = Vector3(item.width * kPitch - kItemSpacing, item.height * kPitch - kItemSpacing, 0);

  const Vector3 content = ContentRectProperty;
  // Grows only for a tile whose lower edge passes the content: at height 2000, a tile 1 high in
  // row 10 needs 2200 and adds 200.
  if (content.y < static_cast<float>((row + item.height) * kPitch)) {
    ContentRectProperty = content + Vector3(0, item.height * kPitch, 0);
  }
}

void HandbookControl::Refresh() {
  int met = 0;
  for (const auto& item : HandbookList.Items()) {
    item->MonsterUnLock();
    if (item->Monster->IsUnlocked) ++met;
  }
  UnLockNumsProperty = Format("{0}/{1}", met, HandbookList.Count());
}

void HandbookControl::OnClickClose() { UIManager::Instance()->Back(); }

}  // namespace game
