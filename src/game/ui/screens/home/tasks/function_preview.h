/// The grid of what the player will unlock. A few tiles are reused as it scrolls.
#pragma once

#include <deque>

#include "game/ui/framework/view_manager.h"

namespace engine {
class RectTransform;
class ScrollView;
}  // namespace engine

namespace game {

class FunctionPreviewControl;

/// The `Conditions` of a FunctionPreview row.
enum class PreviewConctionType { Level = 1, Advance, MainTurret, BoxUnLock };

bool AnnouncesBox(const JsonClass::FunctionPreview& function);
/// The first unlocked skill whose Sid lies between the two, both included; null when there is none.
std::shared_ptr<JsonClass::Skill> FindOwnedSkill(int firstSid, int lastSid);

class FunctionPreviewItem : public ViewBind::Context {
 public:
  /// The places in `Colors`.
  enum { kUnlockedName, kLockedSkill, kUnlockedLevel, kLockedLevel, kPlain, kGoldIcon };
  static constexpr const char* Colors[] = {"FDEA53", "52789F", "747D87", "5C5C5C", "FFFFFF", "#FDEA53"};
  static constexpr const char* BGImages[] = {"SK_store_03", "SK_store_04"};
  /// Where a free tile waits.
  static constexpr Vector3 kParked{10000};

  /// The hero, skill or turret, and the level that unlocks it.
  int Sid = 0;
  int Condition = 0;
  /// The row of the table; -1 for a tile that has never shown one.
  int ItemIndex = -1;
  /// The unlocked icon keeps its own colours.
  bool IColor = false;
  PreviewType Type{};
  std::string Name_Item;

  Property<std::string> LevelProperty;
  Property<std::string> NameProperty;
  Property<std::string> IconProperty;
  Property<std::string> DetailInfoProperty;
  Property<std::string> SpecialInfoProperty;
  Property<bool> GongNengisVisibleProperty;
  Property<bool> IsVisPreviewItemProperty;
  Property<bool> IsVisbleHeroProperty;
  Property<bool> IsVisbleTurretProperty;
  Property<bool> IsSkillBGProperty;
  Property<std::string> SkillBGColorProperty;
  Property<bool> IsLockBGProperty;
  Property<std::string> LevelBgColorProperty;
  Property<std::string> NameColorProperty;
  Property<bool> BeSelectedProperty;
  Property<std::string> IconColorProperty;
  Property<Vector3> PositionProperty{kParked};

  static void Describe(engine::Type<FunctionPreviewItem>& type);

  /// Shows the badge of a hero, a skill or a turret, or the plain icon of anything else; the battlefield's goal shows the same.
  template <class Tile>
  static void ShowKind(Tile& tile, PreviewType type) {
    tile.IsVisbleHeroProperty = type == PreviewType::Hero;
    tile.IsSkillBGProperty = type == PreviewType::Skill;
    tile.IsVisbleTurretProperty = type == PreviewType::Turret;
    tile.IsVisPreviewItemProperty = tile.IsVisbleHeroProperty || tile.IsSkillBGProperty || tile.IsVisbleTurretProperty;
    tile.GongNengisVisibleProperty = !tile.IsVisPreviewItemProperty;
    if (tile.IsSkillBGProperty) tile.SkillBGColorProperty = Colors[kLockedSkill];
  }

  /// Shows the row `ItemIndex` there.
  void Show(Vector3 position);
  void OnHide() { PositionProperty = kParked; }
  /// Takes the unlocked look once the thing is available.
  void ShowItem();

 private:
  void Refresh(const JsonClass::FunctionPreview& function);
  void SetVisible(PreviewType type);
  /// Whether the thing is available. An owned skill lends the tile its colour.
  bool RefreshItem();
};

class FunctionPreviewView : public ViewOf<FunctionPreviewView, FunctionPreviewControl> {
 public:
  int Columns = 3;
  int ContentItemCount = 0;
  Handle<ScrollView> ScrollRect;
  /// The viewport.
  Handle<RectTransform> ScrollTrans;
  Handle<RectTransform> ContentTrans;

  static void Describe(Type<FunctionPreviewView>& type);

 private:
  void OnCreated() override;
};

class FunctionPreviewControl : public ControlOf<FunctionPreviewView> {
 public:
  static constexpr Vector2 ItemSize{260, 290};
  static constexpr Vector2 Spcaing{20, 20};
  /// The tiles that a build makes.
  static constexpr int ContentItemNums = 15;

  Collection<FunctionPreviewItem> FunctionPreviewItemList;
  Property<std::string> PreviewNameProperty;
  Property<std::string> PreviewDetailProperty;
  Property<Vector3> ContentPositionProperty;
  Property<std::string> LevelProperty;
  Property<std::string> SpecialInfoProperty;

  explicit FunctionPreviewControl(FunctionPreviewView* view);
  static void Describe(Type<FunctionPreviewControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickClose();
  void IniMaxLineCount();
  void InitScrollContentPivot();

 private:
  using Tile = std::shared_ptr<FunctionPreviewItem>;

  void Refresh();
  void InitItemList();
  void BuildTilesAround(int nextUnlock);
  Vector3 GetItemPosByIndex(int index) const;
  void OnItemListSelectionChange();
  void ShowInfo(const FunctionPreviewItem& tile);

  void OnValueChanged(Vector2) { InfiniteScrollRefresh(); }
  void InfiniteScrollRefresh();
  /// The line at the top of the viewport.
  int GetIndexByPanelPos() const;
  /// Frees the tiles that are out of reach from that line.
  void Remove(int line);
  void CreateItemByIndex(int index);

  /// The lines that have tiles while the grid scrolls.
  int m_MaxLineCount = 4;
  int m_CurLineIndex = -1;
  std::vector<Tile> m_ItemList;
  std::deque<Tile> m_PreviewItemsQueue;
  Tile m_LastPreviewItemSelected;
};

}  // namespace game
