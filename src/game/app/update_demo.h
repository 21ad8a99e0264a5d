/// The boot scene: shows progress, loads the texts and hands over to the battle scene.
#pragma once

#include <string>

#include "game/core/prelude.h"

namespace engine {
class Label;
class Slider;
}  // namespace engine

namespace game {

class UpdateDemo : public Component {
 public:
  /// Sent with every request and written into every save.
  static inline std::string ResourceVersion = "1.1.70";

  /// When set, it takes the place of the scene's Language.
  static inline std::string LaunchLanguage;

  std::string Language = "CN";
  /// Progress, from 0 to 1.
  CallbackList<void(float)> UpdatePersent;
  Handle<Slider> slider;
  Handle<Label> text;
  Handle<Label> infoText;

  static void Describe(Type<UpdateDemo>& type);

  void Load();

 private:
  void OnCreated() override;
  void OnStart() override;
  void ShowProgress(float progress);
  Routine LoadTextsThenBattle();
};

}  // namespace game
