/// Makes an object a target of the orbit camera, with limits and a starting view of its own.
#pragma once

#include "game/battle/scene/camera/tb_orbit.h"

namespace game {

enum class ViewMode { NONE, NEAR_MODE, FAR_MODE, AUTO_MODE };

struct TBOrbitData {
  float idealYaw = 0;
  float idealPitch = 0;
  float idealDistance = 0;

  void init(const TBOrbit& orbit) { *this = {orbit.IdealYaw(), orbit.IdealPitch(), orbit.IdealDistance()}; }
};

struct TBOrbitState : TBOrbitData {
  Vector3 position;
};

class TBOrbitAdapter : public TBOrbitSettings {
 public:
  TBOrbitState state;
  ViewMode initViewMode = ViewMode::NONE;
  /// Coming back to this target brings back the view that was left on it.
  bool useLastView = false;
  /// The camera keeps the view that it comes with.
  bool usePersetView = false;

  TBOrbitAdapter() : TBOrbitSettings(10, 10) {}
  static void Describe(Type<TBOrbitAdapter>& type);
  static void recoverView(TBOrbit& orbit, const TBOrbitData& data);

  void init(TBOrbit& orbit) const;
  void saveState(const TBOrbit& orbit);
  void recoverState(TBOrbit& orbit) const;
  Quaternion getRotation() const { return Euler(state.idealPitch, state.idealYaw, 0); }
  Vector3 getPosition() const { return state.position; }

 private:
  void CopyLimits(TBOrbit& orbit) const;
  void CopyControls(TBOrbit& orbit) const;
};

}  // namespace game
