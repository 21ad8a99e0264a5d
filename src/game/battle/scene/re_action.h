/// Changes that wait for the next battle step, so that no list changes under those who walk it.
#pragma once

#include "game/config/record_enums.h"
#include "game/core/prelude.h"

namespace game {

class ReAction {
 public:
  virtual ~ReAction() = default;
  virtual void ReplayAction() {}
};

/// Takes a dead unit off the field.
class MonsterDieReAction : public ReAction {
 public:
  int Uid;

  MonsterDieReAction(int uid, BattleCamp camp) : Uid(uid), m_isAttacker(camp == BattleCamp::Attacker) {}
  void ReplayAction() override;

 private:
  bool m_isAttacker;
};

/// Breaks a piece of scenery.
class ExplodeGameObjectReAction : public ReAction {
 public:
  explicit ExplodeGameObjectReAction(SceneObject* object) : m_Object(object) {}
  void ReplayAction() override;

 private:
  Handle<SceneObject> m_Object;
};

}  // namespace game
