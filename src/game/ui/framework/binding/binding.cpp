/*
 * Ties a widget component to values of a view model that are found by path. UpdateBinding runs the
 * whole cycle: it collects the master paths, drops the old subscriptions, binds anew and shows the
 * current values. Watch subscribes to a property and notes it in m_Watched, from which Unbind
 * takes it off again. The free functions at the end convert between a property's type and text or
 * numbers.
 */
#include "game/ui/framework/binding/binding.h"

#include <limits>

#include "game/core/brevik_debug.h"
#include "game/ui/framework/binding/wid_utils.h"
#include "game/ui/framework/model/value_kinds.h"

namespace game {

using ViewBind::FoundProperty;
using ViewBind::NumberKinds;

void WidBaseBinding::OnCreated() {
  // A context change can bind the component before it is created; the value is then shown once
  // more.
  if (_updated) OnChange();
}

void WidBaseBinding::OnStart() {
  if (!_updated) UpdateBinding();
}

void WidBaseBinding::UpdateBinding() {
  UpdateMasterPath();
  // Comes before Bind, or values that are still watched would be subscribed twice.
  Unbind();
  Bind();
  OnChange();
  _updated = true;
}

void WidBaseBinding::Unbind() {
  // The exchange empties the member first, so a second Unbind finds nothing left to remove.
  for (const FoundProperty& watched : std::exchange(m_Watched, {})) {
    if (watched.Get()) watched.Get()->OnChange.Remove(this, &WidBaseBinding::OnModelChange);
  }
}

FoundProperty WidBaseBinding::Watch(const std::string& path, std::string_view warning) {
  const WidDataContext* context = GetContext(path);
  if (!context) {
    if (!warning.empty()) BrevikDebug::LogWarning(warning);
    return {};
  }
  const FoundProperty found = context->FindProperty(path, this);
  // Only a property that was found is noted. A context without that property gives an empty result
  // and no warning here.
  if (found.Get()) m_Watched.emplace_back(found).Get()->OnChange.Add(this, &WidBaseBinding::OnModelChange);
  return found;
}

std::vector<std::string> WidBaseBinding::ReferencedPaths() const {
  std::vector<std::string> paths;
  for (const Reference& reference : References()) paths.push_back(reference.Path);
  return paths;
}

WidDataContext* WidBaseBinding::GetContext(const std::string& path) {
  const int depth = WidUtils::GetPathDepth(path);
  Handle<WidDataContext>& context = _contexts[depth];
  // Found once per depth and then reused. An empty entry is searched again at the next call, so a
  // context that appears later is still found.
  if (!context) context = WidUtils::FindRootContext(Owner(), depth);
  return context;
}

std::string WidBaseBinding::GetFullCleanPath(const std::string& path) const {
  const std::string clean(WidUtils::GetCleanPath(path));
  const auto master = _masterPaths.find(WidUtils::GetPathDepth(path));
  // With master path `Hero`, `Name` becomes `Hero.Name`; with none, or an empty one, it stays
  // `Name`.
  return master == _masterPaths.end() || master->second.empty() ? clean : master->second + "." + clean;
}

void WidBaseBinding::UpdateMasterPath() {
  _masterPaths.clear();
  int depth = 0;
  for (const SceneObject* object = Owner(); object; object = object->Parent()) {
    if (object->GetComponent<WidDataContext>()) ++depth;
    // The depth is raised first, so a master path beside a context belongs to the next depth
    // outward. emplace keeps the first entry, so the nearest master path of a depth wins.
    if (const auto master = object->GetComponent<WidMasterPath>()) _masterPaths.emplace(depth, master->GetFullPath());
  }
}

void WidBinding::Describe(Type<WidBinding>& type) { type.Field("Path", &WidBinding::Path); }
void WidMultiBinding::Describe(Type<WidMultiBinding>& type) { type.Field("Paths", &WidMultiBinding::Paths); }

std::vector<WidBaseBinding::Reference> WidMultiBinding::EachPathAs(Leaf wanted) const {
  std::vector<Reference> references;
  for (const std::string& path : Paths) references.push_back({path, wanted});
  return references;
}

FormatArgument GetTextValue(const FoundProperty& property) {
  if (const auto* text = property.As<std::string>()) return text->GetValue();
  FormatArgument value("");
  NumberKinds::With(property.Get(), [&](const auto& number) { value = number.GetValue(); });
  return value;
}

void SetTextValue(const FoundProperty& property, const std::string& text) {
  if (auto* string = property.As<std::string>()) string->SetValue(text);
  NumberKinds::With(property.Get(), [&]<class T>(ViewBind::Property<T>& number) {
    if constexpr (std::floating_point<T>) {
      // Parsed at 64 bits and then checked against T, so 3000000000 leaves a signed 32-bit number
      // unchanged instead of wrapping.
      if (const auto parsed = Parse<T>(text)) number.SetValue(*parsed);
    } else if (const auto parsed = Parse<std::int64_t>(text); parsed && std::in_range<T>(*parsed)) {
      number.SetValue(static_cast<T>(*parsed));
    }
  });
}

std::optional<double> GetNumericValue(const FoundProperty& property) {
  std::optional<double> value;
  NumberKinds::With(property.Get(), [&](const auto& number) { value = static_cast<double>(number.GetValue()); });
  return value;
}

void SetNumericValue(const FoundProperty& property, double value) {
  NumberKinds::With(property.Get(), [&]<class T>(ViewBind::Property<T>& number) {
    using Limits = std::numeric_limits<T>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for an
    // integer.
    if (std::integral<T> && std::isnan(value)) return;
    const auto lowest = static_cast<double>(Limits::lowest()), highest = static_cast<double>(Limits::max());
    // Clamps before the cast, as casting a double out of range is undefined. The largest 64-bit
    // integer rounds up as a double, hence `>=`. For a 32-bit int, 5e9 gives 2147483647 and -2.9
    // gives -2.
    number.SetValue(value <= lowest ? Limits::lowest() : value >= highest ? Limits::max() : static_cast<T>(value));
  });
}

}  // namespace game
