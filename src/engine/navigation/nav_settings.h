/// How a navigation mesh is baked.
#pragma once

namespace engine {

template <class T>
class Type;

struct NavSettings {
  float CellSize = 1;  ///< Halving it makes the bake four times as long.
  float AgentRadius = 1;
  float AgentHeight = 2;
  float MaxSlope = 40;  ///< Degrees.
  float MaxStep = 0.9f;
  /// Off, only the largest connected area is walkable, so that nobody lands on a rock and finds no way down.
  bool KeepIslands = false;

  static void Describe(Type<NavSettings>& type);
};

}  // namespace engine
