/// The talents, inside the skill tab: a grid of them, and a draw that spends talent points to raise one by chance.
#pragma once

#include "game/config/records_fwd.h"
#include "game/ui/framework/screen.h"

namespace engine {
class Button;
}

namespace game {

class TalentBaseListItem : public ViewBind::Context {
 public:
  const int Index;
  const std::shared_ptr<JsonClass::Talent> Talent;

  Property<std::string> TalentNameProperty;
  Property<std::string> TalentLevelProperty;
  Property<std::string> IconPathProperty;
  Property<std::string> BgPathProperty;
  Property<bool> UnlockProperty;
  Property<bool> FlashVisibleProperty;
  Property<bool> FlashFadeProperty;

  TalentBaseListItem(int index, std::shared_ptr<JsonClass::Talent> talent) : Index(index), Talent(std::move(talent)) {}
  static void Describe(Type<TalentBaseListItem>& type);

  bool IsMax() const;
  void ShowIcon();
};

using TalentRows = std::vector<std::shared_ptr<TalentBaseListItem>>;

class TalentControl;

class TalentView : public ViewOf<TalentView, TalentControl> {
 public:
  Handle<Button> UpButton;
  /// Where the tip goes, for each line of the grid.
  std::vector<Handle<SceneObject>> Pos;
  Handle<SceneObject> Tip;
  /// The panel with a draw's result.
  Handle<SceneObject> Up;

  static void Describe(Type<TalentView>& type);

  /// Flashes over the candidates and then raises the one at `final`, even if the view has been hidden since.
  void RandomFlashBegin(TalentRows candidates, int final);

 private:
  Routine RandomFlash(TalentRows candidates, int final);
};

class TalentControl : public ControlOf<TalentView> {
 public:
  int TalentsNum = 0;
  int TalentUpNum = 0;

  Collection<TalentBaseListItem> TalentBaseList;
  Property<bool> UpVisibleProperty;
  Property<bool> TipVisibleProperty;
  Property<std::string> CurrentUpCountProperty;
  // The result panel.
  Property<std::string> UpQuitProperty;
  Property<std::string> UpTipProperty;
  Property<int> UpLevelProperty;
  Property<std::string> UpIconProperty;
  Property<std::string> UpNameProperty;
  Property<std::string> UpTitleProperty;
  // The tip.
  Property<std::string> TalentNameProperty;
  Property<std::string> TipCurProperty;
  Property<std::string> TipNextProperty;
  Property<std::string> IconPathProperty;
  Property<int> TalentLevelProperty;
  Property<std::string> CloseTalentProperty;
  // Around the grid.
  Property<std::string> TitleProperty;
  Property<std::string> IstructionProperty;
  Property<std::string> UpgradeProperty;
  Property<std::string> DiamondProperty;
  Property<std::string> TalentPointProperty;
  Property<std::string> TalentCountNeedProperty;
  Property<Color> TalentCountNeedColorProperty;

  explicit TalentControl(TalentView* view);
  static void Describe(Type<TalentControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickUpgrade();
  void OnClickUpClose();
  void OnClickTipClose() { TipVisibleProperty = false; }

  /// The first candidate at which the running sum of the weights reaches `roll`; the last when rounding leaves it
  /// short.
  static int GetFinalTalent(const TalentRows& candidates, float roll);
  void TalentUp(const TalentRows& candidates, int final);

 private:
  /// 0 bans the next draw.
  int NextCost() const;
  void RefreshView();
  void ShowUpView(const TalentBaseListItem& row);
  void OnTalentBaseListSelectChange();
  void ShowTalentTip(const TalentBaseListItem& row);
};

}  // namespace game
