#include "engine/render/drawable.h"

namespace engine {
namespace {

/// In no particular order: there are thousands, and each must leave without a search.
std::vector<Drawable*> enabledDrawables;

}  // namespace

void Drawable::SubmitAll(DrawQueue& queue, LayerMask layers) {
  for (const Drawable* drawable : enabledDrawables) {
    if (layers & LayerBit(drawable->Owner()->Layer())) drawable->Submit(queue);
  }
}

void Drawable::OnEnabled() {
  m_Slot = enabledDrawables.size();
  enabledDrawables.push_back(this);
}

void Drawable::OnDisabled() {
  enabledDrawables.back()->m_Slot = m_Slot;
  enabledDrawables[m_Slot] = enabledDrawables.back();
  enabledDrawables.pop_back();
}

}  // namespace engine
