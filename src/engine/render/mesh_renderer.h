/// Draws the mesh of the MeshShape on its object.
#pragma once

#include "engine/render/renderer.h"

namespace engine {

class MeshShape;
struct Mesh;

/// The first materials go to the mesh's parts, in order; those not given are the ones that the mesh names. Any further
/// ones are overlays, drawn over every solid mesh on and below the object. So one without a mesh, on the root of a
/// model, lays its whole list over that model.
class MeshRenderer : public Renderer {
 public:
  bool CastShadows = true;

  static void Describe(Type<MeshRenderer>& type);
  void Submit(DrawQueue& queue) const override;

 private:
  MaterialList DefaultMaterials() const override;
  std::shared_ptr<const Mesh> FindMesh() const;
  void SubmitOverlay(DrawQueue& queue, const Material& overlay) const;

  mutable Handle<MeshShape> m_Shape;
};

}  // namespace engine
