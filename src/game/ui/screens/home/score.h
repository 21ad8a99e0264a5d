/// The prompt to rate the game.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class UIPlayTween;

class ScoreBaseStarItem : public ViewBind::Context {
 public:
  const int Index;
  Property<bool> IsShineProperty;

  explicit ScoreBaseStarItem(int index) : Index(index) {}
  static void Describe(Type<ScoreBaseStarItem>& type);
};

class ScoreControl;

class ScoreView : public ViewOf<ScoreView, ScoreControl> {
 public:
  /// Carries the player of the show animation.
  Handle<SceneObject> ScorePanel;

  static void Describe(Type<ScoreView>& type);
};

class ScoreControl : public ControlOf<ScoreView> {
 public:
  Collection<ScoreBaseStarItem> ScoreBaseList;

  explicit ScoreControl(ScoreView* view);
  static void Describe(Type<ScoreControl>& type);

  void Show(ShowParameter parameter) override;
  void OnOpenSuccess();
  void OnClickClose();

 private:
  static constexpr int m_StarNum = 5;

  void RefreshStars();
  void OnStarChange();
  void CloseAfterChoice();

  Handle<UIPlayTween> m_Anim;
  int m_StarIndex = 0;  ///< How many stars were chosen.
  bool m_IsClosing = false;
};

}  // namespace game
