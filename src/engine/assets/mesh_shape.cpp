/*
 * Builds scene objects from a model's tree of nodes and reads models and meshes by name.
 * AttachModel keeps the model in a ModelRoot on the object, which later tells it what to remove
 * when another model takes its place. CreateNode then makes the children from the top down.
 */
#include "engine/assets/mesh_shape.h"

#include "engine/assets/model.h"
#include "engine/assets/template.h"

namespace engine {
namespace {

void CreateNode(const ModelNode& node, SceneObject& parent) {
  const Handle<SceneObject> object =
      node.Shape ? MeshShape::CreateObject(node.Name, node.Shape, &parent) : SceneObject::Create(node.Name, &parent);
  // Taken from the parent at each level, so the whole tree ends up on the layer of the object it
  // hangs from.
  object->SetLayer(parent.Layer());
  object->SetLocalPosition(node.Position);
  object->SetLocalRotation(node.Rotation);
  object->SetLocalScale(node.Scale);
  for (const ModelNode& child : node.Children) CreateNode(child, *object);
}

void ReadModelKey(SceneObject& object, const Data& value, const Reader& reader) {
  AttachModel(object, FromData<std::shared_ptr<Model>>(value, reader));
}

const TemplateKey kModelKey("model", TemplateKey::Stage::Structure, &ReadModelKey);
const Registered<MeshShape, ModelRoot> kTypes;

}  // namespace

Handle<SceneObject> MeshShape::CreateObject(std::string name, std::shared_ptr<const Mesh> mesh, SceneObject* parent) {
  const Handle<SceneObject> object = SceneObject::Create(std::move(name), parent);
  object->AddComponent<MeshShape>()->Shape = std::move(mesh);
  // By name, because drawing is built on the assets and not the other way round.
  if (const TypeInfo* renderer = TypeInfo::Find("MeshRenderer")) object->AddComponent(*renderer);
  return object;
}

void MeshShape::Describe(Type<MeshShape>& type) { type.Field("Shape", &MeshShape::Shape); }

void ModelRoot::Describe(Type<ModelRoot>& type) { type.Field("Source", &ModelRoot::Source); }

void AttachModel(SceneObject& object, std::shared_ptr<Model> model) {
  ModelRoot& root = *object.GetOrAddComponent<ModelRoot>();
  if (root.Source) {
    for (const ModelNode& node : root.Source->Nodes) {
      // Found by name, so only children named like the old model's top nodes go. They go at once,
      // before the new nodes, which may bear the same names, are made.
      if (const Handle<SceneObject> old = object.FindChild(node.Name)) old->DestroyNow();
    }
  }
  root.Source = std::move(model);
  // A null model only takes the old one away.
  if (!root.Source) return;
  for (const ModelNode& node : root.Source->Nodes) CreateNode(node, object);
}

void Codec<std::shared_ptr<const Mesh>>::Read(const Data& data, std::shared_ptr<const Mesh>& mesh,
                                              const Reader& reader) {
  if (data.IsNull()) return mesh.reset();
  // The first name is the model and the last the mesh, so tank/hull/turret asks the model tank for
  // turret. A name alone asks for the mesh called "".
  const std::vector<std::string> names = Split(data.AsText(), '/');
  Data modelName(names.front());
  // Lets a failure over the model's name point to the place of the whole text.
  modelName.SetPlaceOf(data);
  const auto model = FromData<std::shared_ptr<Model>>(modelName, reader);
  mesh = model ? model->FindMesh(names.size() > 1 ? names.back() : "") : nullptr;
  if (!mesh) data.Fail(Format("no mesh '{0}'", data.AsText()));
}

}  // namespace engine
