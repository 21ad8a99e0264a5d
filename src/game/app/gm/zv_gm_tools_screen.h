/// The game master's screen: five numbers and a button for each command.
#pragma once

#include "game/ui/framework/screen.h"

namespace engine {
class InputField;
}

namespace game {

class ZVGMToolsControl;

class ZVGMToolsView : public ViewOf<ZVGMToolsView, ZVGMToolsControl> {
 public:
  Handle<InputField> SetPVELevelInputField;
  Handle<InputField> ChipSidInputField;
  Handle<InputField> ChipAddCountInputField;
  Handle<InputField> SetHeroLevelInputField;
  Handle<InputField> UpgradeTalentInputField;

  static void Describe(Type<ZVGMToolsView>& type);

 private:
  void OnCreated() override;
  void OnFixedUpdate() override;
};

class ZVGMToolsControl : public ControlOf<ZVGMToolsView> {
 public:
  Property<int> ChipSidProperty;
  Property<int> ChipAddCountProperty;
  Property<int> PVELevelProperty;
  Property<int> HeroLevelProperty;
  Property<int> TalentSidProperty;
  /// The living attackers.
  Property<int> RemainCountProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<ZVGMToolsControl>& type);

  void Show(ShowParameter parameter) override;
  void Close();

 private:
  void AddCoin();
  void AddChip();
  void UpgradeTalent();
  void SetPVELevel();
  void SetHeroLevel();
  /// Makes a command of a function that needs nothing of the screen.
  template <void (*Command)()>
  void Run() {
    Command();
  }
  template <bool On>
  void SetGuide();
  template <bool On>
  void SetFunctionLock();
  template <bool On>
  void SetMusic();
};

}  // namespace game
