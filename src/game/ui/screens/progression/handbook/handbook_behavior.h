/// The handbook's model viewer: shows one monster, and lets a drag turn it. Its object is active only meanwhile.
#pragma once

#include "game/config/records_fwd.h"
#include "game/core/mono_singleton.h"

namespace engine {
struct DragGesture;
}

namespace game {

class HandbookBehavior : public MonoSingleton<HandbookBehavior> {
 public:
  /// Holds the model, and is what a drag turns.
  Handle<SceneObject> MonsterParent;
  /// The battle's camera, which takes no drags while a model shows.
  Handle<SceneObject> MainCamera;
  /// While set, touches reach the gestures even through widgets.
  bool IsShowModel = false;
  bool IsShowHandbook = false;
  /// The last step of a drag, in pixels.
  Vector2 DeltaMove{0};

  static void Describe(Type<HandbookBehavior>& type);

  /// The model appears once its template has loaded, unless `Hide` or another `Show` came first.
  void Show(std::string path, std::shared_ptr<JsonClass::Handbook> handbook);
  /// Leaves the battle paused, for the battle screen to resume.
  void Hide();
  void OnDefaultDrag(const DragGesture& drag);

 private:
  void Init() override { Owner()->SetActive(false); }
  void OnUpdate() override;
  Routine LoadModel(std::string path, std::shared_ptr<JsonClass::Handbook> handbook);
  void RemoveModel();
  void SetCameraDrag(bool enabled);

  RoutineHandle m_Loading;
  Handle<SceneObject> m_HandbookModel;
  /// The pointer has been over the model since the last drag ended.
  bool m_isDragModel = false;
};

}  // namespace game
