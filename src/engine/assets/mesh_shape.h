/// The components that a template's `model: name` key leaves in the scene.
#pragma once

#include <memory>

#include "engine/assets/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Model;

/// Gives an object a mesh, for the renderer and the collider beside it.
class MeshShape : public Component {
 public:
  std::shared_ptr<const Mesh> Shape;

  /// A child of `parent`, or a root, that shows the mesh.
  static Handle<SceneObject> CreateObject(std::string name, std::shared_ptr<const Mesh> mesh, SceneObject* parent);
  static void Describe(Type<MeshShape>& type);
};

/// Marks the object whose children are a model's nodes. Animators find their clips through it.
class ModelRoot : public Component {
 public:
  std::shared_ptr<Model> Source;

  static void Describe(Type<ModelRoot>& type);
};

/// Makes the model's nodes children of `object`, in place of those of any model it had.
void AttachModel(SceneObject& object, std::shared_ptr<Model> model);

/// `Model` for a model's first mesh, or `Model/Node`.
template <>
struct Codec<std::shared_ptr<const Mesh>> {
  static void Read(const Data& data, std::shared_ptr<const Mesh>& mesh, const Reader& reader);
};

}  // namespace engine
