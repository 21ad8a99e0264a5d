/// A state machine whose states are clips.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator_controller.h"
#include "engine/animation/clip_player.h"

namespace engine {

/// Parameters that no rule mentions are ignored. Disabling it clears its triggers, and it starts over when enabled.
class Animator : public ClipPlayer {
 public:
  void SetInteger(std::string_view name, int value);
  void SetBool(std::string_view name, bool value) { SetInteger(name, value); }
  /// It stays set until a rule uses it.
  void SetTrigger(std::string_view name) { SetInteger(name, 1); }
  int GetInteger(std::string_view name);
  bool GetBool(std::string_view name) { return GetInteger(name) != 0; }

  static void Describe(Type<Animator>& type);

 private:
  using Rule = AnimatorController::Rule;

  /// A rule that names clips which this animator has.
  struct Transition {
    const Rule* Source;
    int To;
  };

  void OnCreated() override;
  void OnEnabled() override;
  void OnDisabled() override;
  void ChooseClip() override;

  int* FindParameter(std::string_view name);
  bool Applies(const Rule& rule) const;
  bool MustWait(const Rule& rule) const;

  std::shared_ptr<const AnimatorController> m_Controller;
  std::string m_Start;
  std::vector<Transition> m_Transitions;
  std::vector<int> m_Values;
};

}  // namespace engine
