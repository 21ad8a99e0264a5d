/// The loading screen, which carries start-up from the tables to the first map.
#pragma once

#include "game/ui/framework/screen.h"

namespace game {

class GameLoadingControl;

class GameLoadingView : public ViewOf<GameLoadingView, GameLoadingControl> {
 public:
  /// The healthy-play notice, which only the Chinese edition carries.
  Handle<SceneObject> text;

  static void Describe(Type<GameLoadingView>& type);

 private:
  void OnCreated() override;
  void OnUpdate() override;
};

/// It never closes itself: the main screen takes its place.
class GameLoadingControl : public ControlOf<GameLoadingView> {
 public:
  Property<bool> AndroidTipProperty;
  Property<float> LoadPercentProperty;
  Property<std::string> LoadPercentTextProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<GameLoadingControl>& type);

  void Show(ShowParameter parameter) override;
  void AddListener() override;
  void RemoveListener() override;
  void RefreshLoadingPercent();

 private:
  void JsonInitOver();
  void ResLoadOver();
  Routine StartGameAfterLogin();
  void BattleMapChange();
};

}  // namespace game
