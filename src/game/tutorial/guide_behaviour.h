/// Runs the tutorial, and answers which functions of the game are open.
#pragma once

#include <string>
#include <vector>

#include "game/config/record_enums.h"
#include "game/core/mono_singleton.h"

namespace game {

class GuideBehaviour : public MonoSingleton<GuideBehaviour> {
 public:
  /// 0 while no guide runs.
  int CurrentGuideSid = 0;
  std::vector<int> FinishedGuides;

  // TODO: stand-in
  void Finish(int /*guideSid*/) { CurrentGuideSid = 0; }

  // The function unlocks work from the start of the run, with or without the tutorial.

  /// A function without a row is open, and so is every function while the locks are switched off.
  static bool CheckFunctionUnlocked(FunctionEnum function);
  /// Tells the player when a function opens.
  static std::string GetFunctionUnlockedText(FunctionEnum function);
  /// Opens every function that the level has reached, and announces each with `E_FunctionUnlock`, once in a run.
  static void UnlockFunctionByPveSid(int sid);
};

}  // namespace game
