/// Components that are drawn with materials.
#pragma once

#include <memory>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/material.h"

namespace engine {

using MaterialList = std::vector<std::shared_ptr<Material>>;

class Renderer : public Drawable {
 public:
  static void Describe(Type<Renderer>& type);

  /// Until a list is given it holds the renderer's defaults.
  const MaterialList& Materials() const;
  void SetMaterials(MaterialList materials) { m_Materials = std::move(materials); }

  /// The first material, which others may be using too; none when the list is empty.
  std::shared_ptr<Material> SharedMaterial() const;
  void SetSharedMaterial(std::shared_ptr<Material> material);
  /// The first material, replaced on the first call by a copy that is this renderer's alone.
  std::shared_ptr<Material> OwnMaterial();

 private:
  virtual MaterialList DefaultMaterials() const = 0;

  mutable MaterialList m_Materials;
  Handle<Material> m_Own;
};

}  // namespace engine
