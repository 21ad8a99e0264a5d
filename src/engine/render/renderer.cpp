/*
 * Holds a drawable's materials and fills the list from the subclass's defaults when it is read
 * while empty, which is why the other accessors go through Materials() before they touch the
 * stored list.
 */
#include "engine/render/renderer.h"

namespace engine {
namespace {

const Registered<Renderer> kTypes;

}  // namespace

void Renderer::Describe(Type<Renderer>& type) { type.Field("Materials", &Renderer::m_Materials); }

const MaterialList& Renderer::Materials() const {
  if (m_Materials.empty()) m_Materials = DefaultMaterials();
  return m_Materials;
}

std::shared_ptr<Material> Renderer::SharedMaterial() const {
  return Materials().empty() ? nullptr : m_Materials.front();
}

void Renderer::SetSharedMaterial(std::shared_ptr<Material> material) {
  if (Materials().empty()) m_Materials.emplace_back();
  m_Materials.front() = std::move(material);
}

std::shared_ptr<Material> Renderer::OwnMaterial() {
  const std::shared_ptr<Material> first = SharedMaterial();
  // A later call finds its own copy in front and returns it; a material set since then is copied
  // afresh.
  if (first && first.get() != m_Own) {
    SetSharedMaterial(first->Clone());
    m_Own = m_Materials.front().get();
  }
  return SharedMaterial();
}

}  // namespace engine
