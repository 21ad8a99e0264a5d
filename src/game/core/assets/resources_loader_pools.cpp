/// The pools: renting objects, effects and sounds, and taking them back.
#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <unordered_map>

#include "engine/animation/debris.h"
#include "engine/assets/template.h"
#include "engine/particles/particle_system.h"
#include "engine/physics/rigid_body.h"
#include "engine/render/line_renderer.h"
#include "game/battle/scene/overlays/hp_adapter.h"
#include "game/core/assets/audio_adapter.h"
#include "game/core/assets/pool_return.h"
#include "game/core/assets/resources_loader.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

using IdleQueue = std::deque<Handle<SceneObject>>;

// Keeps a prototype and a queue of idle instances for each asset name, and serves a rent from the
// oldest idle instance or, failing that, from a new copy of the prototype. A name must have its
// prototype registered before it can be rented. Objects, interface parts and effects all go
// through the first RentGameObject, which also opens the queue that ReturnGameObject later looks
// for. Sounds come from SoundCreator instead. The state is shared by the whole process, and its
// handles turn null when their objects are destroyed, so prototypes and idle instances are tested
// before use.
struct Pools {
  std::unordered_map<std::string, Handle<SceneObject>> m_ResourceHandlers;  ///< The prototypes.
  std::map<std::string, IdleQueue> m_InstantiatedObjects;  ///< A name has a queue once it has been rented.
  std::set<std::string> m_DontClearSet;
  Handle<SceneObject> m_PoolParent;
  // Runs from 0 to 9 and wraps; ClearPool unloads unused assets on the wrap.
  int m_ClearPoolIndex = 0;
};

Pools& ThePools() {
  static Pools pools;
  return pools;
}

// Entries whose object is gone are dropped for good on the way, so null means that the queue is
// now empty and the caller has to instantiate.
Handle<SceneObject> TakeOldest(IdleQueue& queue) {
  // One that was returned while inactive kept its parent, and may have been destroyed with it.
  while (!queue.empty()) {
    const Handle<SceneObject> object = queue.front();
    queue.pop_front();
    if (object) return object;
  }
  return nullptr;
}

// Scatters x and z within 200 of the origin while y is fixed at -200, for example (-37, -200,
// 112), so idle objects do not pile up on one point.
void Park(SceneObject& object) {
  constexpr int kReach = 200;
  const int x = Random::Range(-kReach, kReach);
  const int z = Random::Range(-kReach, kReach);
  object.SetPosition(Vector3(x, -kReach, z));
}

// Timers that the effect already carries are switched on and restarted under the pool name. The
// fallback component is added only when neither kind of return is present; it stays on the
// instance, so a later rent finds it and adds no second one.
void ArmTimedReturn(SceneObject& effect, const std::string& name) {
  for (const auto& timer : effect.GetComponents<ResetTimeBehaviour>()) {
    timer->SetEnabled(true);
    timer->ResetTime(name);
  }
  if (!effect.GetComponent<ReturnResoucreToPool>() && !effect.GetComponent<PlayClickEffectTween>()) {
    effect.AddComponent<ReturnResoucreToPool>()->ResetTime(name);
  }
}

}  // namespace

// Registering a name again replaces the prototype for new copies only; instances already idle
// under that name are still handed out first.
void ResourcesLoader::AddResourceToPool(SceneObject* prototype, const std::string& name) {
  ThePools().m_ResourceHandlers[name] = prototype;
}

void ResourcesLoader::SetPoolParent(SceneObject* parent) { ThePools().m_PoolParent = parent; }

void ResourcesLoader::KeepThroughClears(const std::string& name) { ThePools().m_DontClearSet.insert(name); }

// A missing or destroyed prototype ends the rent before the queue is touched, so a failed name
// gains no queue.
Handle<SceneObject> ResourcesLoader::RentGameObject(const std::string& path, bool /*isSound*/) {
  if (path.empty()) return nullptr;
  Pools& pools = ThePools();
  const auto prototype = pools.m_ResourceHandlers.find(path);
  if (prototype == pools.m_ResourceHandlers.end() || !prototype->second) {
    LogMissing(path);
    return nullptr;
  }
  // The index operator creates an empty queue on the first rent. Without it the new instance could
  // not be returned, since ReturnGameObject refuses names that have no queue.
  Handle<SceneObject> object = TakeOldest(pools.m_InstantiatedObjects[path]);
  if (!object) object = Instantiate(*prototype->second);
  SetParticle(object);
  return object;
}

// The pose is set before the object is attached; a null parent leaves the pose as the pool or the
// prototype had it.
Handle<SceneObject> ResourcesLoader::RentGameObject(const std::string& path, SceneObject* parent) {
  if (!parent) return RentGameObject(path);
  const auto object = RentGameObject(path, parent->Position(), parent->Rotation());
  if (object) object->SetParent(parent);
  return object;
}

Handle<SceneObject> ResourcesLoader::RentGameObject(const std::string& path, Vector3 position, Quaternion rotation) {
  const auto object = RentGameObject(path);
  if (object) {
    object->SetPosition(position);
    object->SetRotation(rotation);
  }
  return object;
}

Handle<SceneObject> ResourcesLoader::RentSoundGameObject(const std::string& path, Vector3 position,
                                                         Quaternion rotation) {
  return RentGameObject(path, position, rotation);
}

Handle<SceneObject> ResourcesLoader::RentUI(const std::string& path, SceneObject* parent) {
  return RentGameObject(path, parent);
}

Handle<HPAdapter> ResourcesLoader::RentHPAdapter(const std::string& path) {
  const auto bar = RentUI(path, UIManager::Instance()->HPRoot);
  if (!bar) return nullptr;
  // Only x is checked, and only for enlargement: a bar at 1.5 goes back to 1, while one at 0.8
  // keeps its size.
  if (bar->LocalScale().x > 1) bar->SetLocalScale(kOne);
  return bar->GetComponent<HPAdapter>();
}

Handle<SceneObject> ResourcesLoader::RentEffect(const std::string& effectPath, Vector3 position, Quaternion rotation,
                                                SceneObject* parent) {
  const auto effect = RentGameObject(effectPath, position, rotation);
  if (!effect) return nullptr;
  ArmTimedReturn(*effect, effectPath);
  if (parent) effect->SetParent(parent);
  return effect;
}

// Unlike the overload above, this one needs a parent, because the pose is read from it.
Handle<SceneObject> ResourcesLoader::RentEffect(const std::string& effectPath, SceneObject* parent) {
  const SceneObject& place = Require(parent, "the effect's parent");
  return RentEffect(effectPath, place.Position(), place.Rotation(), parent);
}

// The timer restarts under the sound's name, and AutoReturn is written on every rent, so a reused
// adapter does not keep the choice of its previous renter.
Handle<AudioAdapter> ResourcesLoader::RentSound(const std::string& sound, Vector3 position, SceneObject* parent,
                                                bool autoReturn) {
  const auto adapter = SoundCreator::PlaySound(sound, position);
  if (!adapter) return nullptr;
  adapter->SetEnabled(true);
  adapter->ResetTime(sound);
  if (parent) adapter->Owner()->SetParent(parent);
  adapter->AutoReturn = autoReturn;
  return adapter;
}

// The two rents are independent: a sound that is null or switched off does not hold back the
// effect.
void ResourcesLoader::RentSoundAndEffect(const std::string& sound, const std::string& effect, Vector3 position,
                                         Quaternion rotation, SceneObject* parent) {
  RentSound(sound, position, parent);
  RentEffect(effect, position, rotation, parent);
}

void ResourcesLoader::ExplodeObjectByName(const std::string& path, Vector3 position, const RigidBody* body,
                                          int fragments) {
  const auto wreck = RentGameObject(path, position, kNoRotation);
  if (!wreck) return;
  // A pooled wreck may still have the body it was given in an earlier explosion, hence get or add.
  const auto wreckBody = wreck->GetOrAddComponent<RigidBody>();
  if (body) {
    wreckBody->Mass = body->Mass;
    wreckBody->Drag = body->Drag;
    wreckBody->AngularDrag = body->AngularDrag;
    wreckBody->SetVelocity(body->Velocity());
  }
  // The motion has to be on the wreck by now, as Shatter is handed only the wreck and the count.
  Debris::Shatter(*wreck, fragments);
  // The fragments are objects of their own, and the whole model is inactive until it is rented again.
  ReturnGameObject(path, wreck);
}

// Activation comes before the particles are started. A system that is already playing is stopped
// first, so that Play begins it anew.
void ResourcesLoader::SetParticle(SceneObject* object) {
  if (!object) return;
  object->SetActive(true);
  for (const auto& particles : object->GetComponentsInChildren<ParticleSystem>()) {
    if (particles->IsPlaying()) particles->Stop();
    particles->Play();
  }
  if (const auto trail = object->GetComponentInChildren<TrailRenderer>()) trail->Clear();
}

// An unknown name is logged and the object is left where it is, neither queued nor parked.
void ResourcesLoader::ReturnGameObject(const std::string& name, SceneObject* object) {
  const Handle<SceneObject> returned = object;
  if (name.empty() || !returned) return;
  Pools& pools = ThePools();
  const auto pool = pools.m_InstantiatedObjects.find(name);
  if (pool == pools.m_InstantiatedObjects.end()) {
    Log::Info("ReturnGameObject error{0}", name);
    return;
  }
  IdleQueue& queue = pool->second;
  // A second return of the same object must not queue it twice, or two renters would share one
  // instance. The search walks the whole queue.
  if (std::ranges::find(queue, object, &Handle<SceneObject>::Get) == queue.end()) {
    if (object->IsActiveSelf()) object->SetParent(pools.m_PoolParent);
    queue.push_back(returned);
  }
  Park(*object);
}

// Queues are emptied but not erased, so instances still rented can be returned afterwards.
void ResourcesLoader::ClearPool() {
  constexpr int kClearsPerUnload = 10;
  Pools& pools = ThePools();
  for (auto& [name, queue] : pools.m_InstantiatedObjects) {
    if (pools.m_DontClearSet.contains(name)) continue;
    while (const auto object = TakeOldest(queue)) object->Destroy();
  }
  // The count goes 1, 2, up to 9, then 0, so every tenth call unloads.
  pools.m_ClearPoolIndex = (pools.m_ClearPoolIndex + 1) % kClearsPerUnload;
  if (pools.m_ClearPoolIndex == 0) Assets::UnloadUnused();
}

}  // namespace game
