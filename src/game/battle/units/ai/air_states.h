/// The states in which an aircraft flies round the base.
#pragma once

#include "game/battle/units/ai/ai_state.h"

namespace game {

class AircraftBehaviour;

/// A state of aircraft alone. Any other unit does nothing in it.
class AirState : public AIState {
 public:
  void OnEnter(AIBehaviour* holder) override;
  AIStatePtr Step() override { return m_AircraftBehaviour ? OnStep() : Stay(); }

  /// The record's flying height.
  static float FlyHeight(const JsonClass::Fightable& record);
  /// The same and a little more, by chance, so that aircraft spread out.
  static float ScatteredFlyHeight(const JsonClass::Fightable& record);

 protected:
  Handle<AircraftBehaviour> m_AircraftBehaviour;
};

/// Flies the points of a ring in order, beginning after the nearest.
class RingFlightState : public AirState {
 public:
  void OnEnter(AIBehaviour* holder) override;

 protected:
  RingFlightState();
  /// A new target starts the ring afresh.
  void SetTarget(FightBehaviour* target);
  virtual void ResetHoverPoint() = 0;
  /// Takes the next point.
  virtual void GetHoverPoint();
  void JoinRing(float range, bool usePlayerBaseOffset);
  float DistanceToHoverPoint() const;
  void FlyToHoverPoint();

  Vector3 m_HoverPoint;
  float m_HoverHeight = 0;

 private:
  Ring m_Destinations;
  int m_LastIndex = 0;
};

/// Slides along its ring, facing its target and firing.
class HelicopterState : public RingFlightState {
 protected:
  virtual Vector3 FacingPoint() const;

 private:
  AIStatePtr OnStep() override;
  void ResetHoverPoint() override;
  void GetHoverPoint() override;

  bool m_isFirst = false;
};

/// Faces where it flies.
class BossHelicopterState : public HelicopterState {
  Vector3 FacingPoint() const override { return m_HoverPoint; }
};

/// The flying hero without a target.
class HeroAirPatrolState : public RingFlightState {
 public:
  HeroAirPatrolState();
  void OnEnter(AIBehaviour* holder) override;
  void OnExit() override;

 protected:
  void MoveAndRotate();

  float m_HoverRaduis = 0;

 private:
  AIStatePtr OnStep() override;
  void ResetHoverPoint() override;
};

/// Circles at its present distance and height for as long as its bomb skill runs.
class HeroAirBombState : public HeroAirPatrolState {
 public:
  void OnEnter(AIBehaviour* holder) override;

 private:
  AIStatePtr OnStep() override;
  void GetHoverPoint() override;
};

/// A carrier flies to the map's release point and lands there, for its buff to unload it.
class BossReleaseMonsterState : public AirState {
 public:
  /// It has landed.
  bool CanReleaseBuff = false;

  void OnEnter(AIBehaviour* holder) override;
  void OnExit() override;

 private:
  enum class ReleaseState { None, Fly, Drop };

  AIStatePtr OnStep() override;
  void Fly();
  void Drop();

  ReleaseState m_State = ReleaseState::None;
  Vector3 m_TargetPosition;  ///< Where it lands.
  Vector3 m_pos;             ///< Above that, at the height of its flight.
};

}  // namespace game
