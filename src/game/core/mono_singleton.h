/// The base of every service that lives on a scene object.
#pragma once

#include "game/core/prelude.h"

namespace game {

/// `class Player : public MonoSingleton<Player>`, reached as `Player::Instance()->...`. The first instance to be
/// created outlives scene changes; a later one destroys its own object.
template <class T>
class MonoSingleton : public Component {
 public:
  /// Never null: finds an active instance, or else makes one. One that is found before its creation hook has run never
  /// runs `Init`, so a scene lists each service before those that use it.
  static T* Instance() {
    T* instance = m_Instace.Get();
    return instance ? instance : FindOrCreate();
  }
  static void SetInstance(T* instance) { m_Instace = instance; }

  virtual void Release() {}

 protected:
  /// Once, in the surviving instance, which `Instance` already answers.
  virtual void Init() {}

  void OnCreated() override {
    T* self = static_cast<T*>(this);
    if (!m_Instace) {
      m_Instace = self;
      Owner()->KeepAcrossScenes();
      Init();
    } else if (m_Instace.Get() != self) {
      Owner()->Destroy();
    }
  }

 private:
  static T* FindOrCreate() {
    m_Instace = SceneObject::FindComponent<T>();
    if (!m_Instace) m_Instace = SceneObject::Create(ShortTypeName(typeid(T)))->template AddComponent<T>();
    return m_Instace;
  }

  static inline Handle<T> m_Instace;
};

}  // namespace game
