/// The opening story, which a new player reads over the first battle.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class OpenGameControl;
class UITweener;

class OpenGameView : public ViewOf<OpenGameView, OpenGameControl> {
 public:
  /// They fade the story out.
  std::vector<Handle<UITweener>> PlayTween;

 private:
  void OnCreated() override;
};

class OpenGameControl : public ControlOf<OpenGameView> {
 public:
  Property<bool> CanContinueProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<OpenGameControl>& type);

  void Show(ShowParameter parameter) override;
  void AddListener() override;
  void RemoveListener() override;
  void OnClickContinue();

 private:
  void PauseGame();
  void HoldBattle(float battleTime);
  void Close();

  bool m_IsClosing = false;
};

}  // namespace game
