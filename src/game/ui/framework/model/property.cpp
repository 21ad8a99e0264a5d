/*
 * Announces changes under a guard flag, compares floating-point values and colours, and holds the
 * shared instantiations of four property types.
 */
#include "game/ui/framework/model/property.h"

namespace game::ViewBind {

void PropertyBase::Announce() {
  struct Changing {
    bool& Flag;
    ~Changing() { Flag = false; }
  } const changing{_changing = true};
  OnValueChanged();
}

// Without the NaN test, storing NaN over NaN would count as a change each time.
bool Differ(double a, double b) { return a != b && !(std::isnan(a) && std::isnan(b)); }
bool Differ(float a, float b) { return Differ(double{a}, double{b}); }

bool Differ(const Color& a, const Color& b) {
  return Differ(a.r, b.r) || Differ(a.g, b.g) || Differ(a.b, b.b) || Differ(a.a, b.a);
}

template class Property<bool>;
template class Property<int>;
template class Property<float>;
template class Property<std::string>;

}  // namespace game::ViewBind
