/*
 * Queues each part of the object's mesh with its material, then lays any surplus materials over
 * the solid meshes on and below the object. The part count decides which materials are which, and
 * FindMesh supplies the mesh for both steps and for the defaults.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/assets/mesh.h"
#include "engine/assets/mesh_shape.h"
#include "engine/render/draw_queue.h"

namespace engine {
namespace {

const Registered<MeshRenderer> kTypes;

/// A model from elsewhere may name materials that we do not have.
std::shared_ptr<Material> MaterialOf(const MeshPart& part) {
  return Assets::Require<Material>(Assets::Find(Material::kKind, part.Material) ? part.Material : "Lit");
}

}  // namespace

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
  type.Base<Renderer>();
  type.Field("CastShadows", &MeshRenderer::CastShadows);
}

void MeshRenderer::Submit(DrawQueue& queue) const {
  const std::shared_ptr<const Mesh> mesh = FindMesh();
  const std::size_t partCount = mesh ? mesh->Parts.size() : 0;
  const MaterialList& materials = Materials();
  for (std::size_t part = 0; part < partCount; ++part) {
    // An empty slot counts as not given, so this part falls back to the material that the mesh
    // names.
    const bool isGiven = part < materials.size() && materials[part];
    const Material& material = isGiven ? *materials[part] : *MaterialOf(mesh->Parts[part]);
    queue.AddMesh(mesh, part, material, Owner()->WorldMatrix(), CastShadows);
  }
  // With two parts and three materials, only the last is an overlay. Without a mesh the count is
  // zero, so every material is one.
  for (std::size_t overlay = partCount; overlay < materials.size(); ++overlay) {
    if (materials[overlay]) SubmitOverlay(queue, *materials[overlay]);
  }
}

void MeshRenderer::SubmitOverlay(DrawQueue& queue, const Material& overlay) const {
  for (const MeshRenderer* covered : Owner()->GetComponentsInChildren<MeshRenderer>()) {
    const std::shared_ptr<const Mesh> mesh = covered->FindMesh();
    const std::shared_ptr<Material> material = covered->SharedMaterial();
    // Only the shared material is looked at to tell whether a mesh is solid, and a renderer
    // without one counts as solid.
    if (!covered->IsEnabled() || !mesh || (material && material->Mixing != Blend::Opaque)) continue;
    for (std::size_t part = 0; part < mesh->Parts.size(); ++part) {
      // The pose is that of the covered object, so the overlay lies exactly on its mesh. It casts
      // no shadow, since the covered renderer sees to its own.
      queue.AddMesh(mesh, part, overlay, covered->Owner()->WorldMatrix(), /*castsShadow=*/false);
    }
  }
}

MaterialList MeshRenderer::DefaultMaterials() const {
  MaterialList materials;
  if (const std::shared_ptr<const Mesh> mesh = FindMesh()) {
    // One material per part, so the defaults never bring an overlay.
    for (const MeshPart& part : mesh->Parts) materials.push_back(MaterialOf(part));
  }
  return materials;
}

std::shared_ptr<const Mesh> MeshRenderer::FindMesh() const {
  // The lookup is repeated until a shape is found, so a MeshShape may be added after this
  // renderer.
  if (!m_Shape) m_Shape = GetComponent<MeshShape>();
  return m_Shape ? m_Shape->Shape : nullptr;
}

}  // namespace engine
