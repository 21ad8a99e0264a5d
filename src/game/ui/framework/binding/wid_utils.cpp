/*
 * Takes apart the "#" prefix of binding paths, finds data contexts by depth, and shows or hides
 * object trees. GetPathDepth yields the kind of depth that FindRootContext counts down, while
 * GetCleanPath gives the rest of the path. SetVisible walks down the tree and asks the children's
 * visibility bindings, which in turn call it from ApplyVisibility.
 */
#include "game/ui/framework/binding/wid_utils.h"

#include "engine/physics/collider.h"
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphic.h"
#include "game/core/brevik_debug.h"
#include "game/ui/framework/binding/data_context.h"
#include "game/ui/framework/binding/visibility_bindings.h"

namespace game::WidUtils {

int GetPathDepth(std::string_view path) {
  if (!path.starts_with('#')) return 0;
  // "#2.Name" gives "2", and "##.Name" gives "#".
  const std::string_view depth = path.substr(0, path.find('.')).substr(1);
  if (depth == "#") return MaxPathDepth;
  if (const std::optional<int> number = Parse<int>(depth)) return *number;
  BrevikDebug::LogWarning(Format("Failed to get binding context depth for: {0}", path));
  return 0;
}

std::string_view GetCleanPath(std::string_view path) {
  const std::size_t dot = path.find('.');
  // "#2.Name" becomes "Name"; a prefix without a dot is returned whole.
  return path.starts_with('#') && dot != path.npos ? path.substr(dot + 1) : path;
}

WidDataContext* FindRootContext(SceneObject* object, int depth) {
  WidDataContext* last = nullptr;
  for (; object; object = object->Parent()) {
    WidDataContext* context = object->GetComponent<WidDataContext>();
    if (!context) continue;
    last = context;
    // Depth 1 passes the first context found and stops at the second.
    if (depth-- == 0) break;
  }
  return last;
}

std::string LocalizeFormat(std::string_view format) {
  std::string result;
  // "a$note$b$$c" comes out as "ab$c".
  for (std::size_t open; (open = format.find('$')) != format.npos;) {
    result += format.substr(0, open);
    const std::size_t close = format.find('$', open + 1);
    // An unpaired "$" drops the rest: "a$b" gives "a".
    if (close == format.npos) return result;
    if (close == open + 1) result += '$';
    format.remove_prefix(close + 1);
  }
  return result.append(format);
}

void SetVisible(SceneObject* object, bool visible) {
  if (!object) return;
  object->SetLocalScale(visible ? kOne : kZero);
  for (SceneObject* child : object->Children()) {
    const IVisibilityBinding* own = visible ? child->GetComponent<IVisibilityBinding>().Get() : nullptr;
    // ObjectVisible is enough, since this walk has already settled the ancestors. When hiding, no
    // binding is asked.
    SetVisible(child, own ? own->ObjectVisible() : visible);
  }
}

void SetActive(SceneObject* object, bool active) {
  if (!object) return;
  object->SetActive(active);
  for (SceneObject* child : object->Children()) SetVisible(child, active);
}

void SetWidVisible(SceneObject& object, bool visible) {
  for (Collider* collider : object.GetComponents<Collider>()) collider->SetEnabled(visible);
  Graphic* graphic = object.GetComponent<Graphic>();
  if (!graphic) return;
  // A slider's "fg" child is switched by activity instead of by its graphic, and is left alone
  // while the slider stands at zero.
  const Slider* slider = object.Name() == "fg" && object.Parent() ? object.Parent()->GetComponent<Slider>() : nullptr;
  if (!slider) {
    graphic->SetEnabled(visible);
  } else if (slider->Value() > 0) {
    object.SetActive(visible);
  }
}

}  // namespace game::WidUtils
