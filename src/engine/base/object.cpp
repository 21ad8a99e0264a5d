#include "engine/base/object.h"

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/callback.h"

namespace engine {
namespace {

struct Slots {
  std::vector<std::uint32_t> Generations;
  std::vector<std::uint32_t> Free;
};

// These are never freed: static objects still retire while the process ends.
Slots& TheSlots() {
  static Slots& slots = *new Slots;
  return slots;
}

std::vector<std::shared_ptr<Object>>& Kept() {
  static auto& kept = *new std::vector<std::shared_ptr<Object>>;
  return kept;
}

/// A slot that reaches this generation is spent, rather than wrapping round to one that old handles hold.
constexpr std::uint32_t kLastGeneration = ~std::uint32_t{0};

}  // namespace

ObjectId Object::TakeSlot() const {
  Slots& slots = TheSlots();
  if (slots.Free.empty()) {
    slots.Free.push_back(static_cast<std::uint32_t>(slots.Generations.size()));
    slots.Generations.push_back(1);
    ObjectId::s_Generations = slots.Generations.data();
  }
  m_Id.Slot = slots.Free.back();
  m_Id.Generation = slots.Generations[m_Id.Slot];
  slots.Free.pop_back();
  return m_Id;
}

void Object::Retire() {
  if (!Id().IsAlive()) return;
  Slots& slots = TheSlots();
  if (++slots.Generations[m_Id.Slot] != kLastGeneration) slots.Free.push_back(m_Id.Slot);
}

Object::~Object() {
  if (m_Id.Generation != 0) Retire();
}

void ThrowAbsent(const char* what) {
  std::string_view name = what;
  constexpr std::string_view kHandleTarget = "[with T = ";
  if (const auto start = name.find(kHandleTarget); start != name.npos) {
    name.remove_prefix(start + kHandleTarget.size());
    name.remove_suffix(1);
  }
  throw std::logic_error("Missing or destroyed: " + std::string(name));
}

KeepAlive::KeepAlive() : m_Mark(Kept().size()) {}

KeepAlive::~KeepAlive() {
  auto& kept = Kept();
  while (kept.size() > m_Mark) {
    // Off the stack first: the object's destructor may keep things alive in its turn.
    const std::shared_ptr<Object> last = std::move(kept.back());
    kept.pop_back();
  }
}

void KeepAlive::Add(Object* object) {
  if (!object) return;
  if (auto shared = object->weak_from_this().lock()) Kept().push_back(std::move(shared));
}

}  // namespace engine
