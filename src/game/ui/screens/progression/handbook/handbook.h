/// The monster handbook: a tile for each monster, packed into a grid, dark until the player has met it.
#pragma once

#include <array>

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace game {

class HandbookItem : public ViewBind::Context {
 public:
  std::shared_ptr<JsonClass::Handbook> Handbook;
  std::shared_ptr<JsonClass::Monster> Monster;
  /// In cells of the grid.
  int width;
  int height;

  /// Of its top left corner, from that of the content.
  Property<Vector3> PostionProperty;
  Property<Vector3> RectProperty;
  Property<std::string> SpriteProperty;
  Property<Vector3> SpriteRectProperty;
  Property<std::string> IconColorProperty;
  Property<bool> IsBossProperty;
  Property<bool> IsBgNormalProperty;
  Property<bool> BgBossProperty;
  Property<bool> IsVIsibleSliderProperty;
  Property<float> ResearchLevelProperty;
  Property<float> MonsterSliderProperty;
  Property<std::string> HitMomsterNumsProperty;

  HandbookItem(std::shared_ptr<JsonClass::Handbook> handbook, std::shared_ptr<JsonClass::Monster> monster);
  static void Describe(Type<HandbookItem>& type);

  /// Lights the tile and brings its research up to date, if the monster has been met.
  void MonsterUnLock();
  void OnClickItem();

 private:
  void Refresh();
};

class HandbookControl;

class HandbookView : public ViewOf<HandbookView, HandbookControl> {};

class HandbookControl : public ControlOf<HandbookView> {
 public:
  Collection<HandbookItem> HandbookList;
  Property<Vector3> ContentRectProperty;
  Property<std::string> UnLockNumsProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<HandbookControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickClose();

 private:
  static constexpr int kColumns = 5;
  static constexpr int kRows = 43;

  void InitHandbook();
  /// Puts the tile at the first place where it fits.
  void RefreshItem(HandbookItem& item);
  /// Takes the cells of a tile at that place, if they are all there and free.
  bool Mark(int row, int column, const HandbookItem& item);
  void InsertImage(int row, int column, HandbookItem& item);
  void Refresh();

  bool m_IsInit = true;
  /// Which cells are taken.
  std::array<std::array<bool, kColumns>, kRows> m_HandArray{};
};

}  // namespace game
