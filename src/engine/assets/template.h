/// Object templates: trees of objects and components, written in YAML.
///
///     params: {title: Tip_Notice}   # At the top of a file only. A value that is exactly `$title` takes the argument.
///     use: PopupFrame               # Begins as that template. Its params may be given here as keys.
///     name: Offer                   # Also: active, tag, layer, position, rotation, scale, and any TemplateKey.
///     Lamp: {Range: 5, Target: Ok}  # A capitalised key is a component: added, or overridden if it is there already.
///     Lamp 2: {enabled: false}      # A second one of its class.
///     Bell: Chime                   # A single value or a list fills the component's first field.
///     children:
///       - {name: Ok, use: Button}   # A new child; or an override, when `use` or a key has made one of that name.
///       - {find: Head/Title, scale: 2}  # Overrides any descendant.
///
/// A key whose value is a null argument is left out. A Handle field names an object, and means the object itself or its
/// first fitting component: "." is the object, ".." its parent, and a name or path is sought below the object, then
/// below each ancestor as far as the file's root. `{template: Name}` refers to that template's prototype.
#pragma once

#include <string>
#include <string_view>

#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace engine {

class Template : public Asset {
 public:
  static constexpr std::string_view kKind = "templates";

  explicit Template(const AssetFile& file);
  /// From YAML text. Throws DataError, with the line, on any mistake.
  Template(std::string name, std::string_view yaml);
  ~Template() override;

  /// The dormant original, whose hooks never run. It may be read, and passed to Instantiate.
  SceneObject* Prototype() const { return m_Prototype; }

 private:
  Handle<SceneObject> m_Prototype;
};

/// Copies a prototype or a living object, with its local pose. References within it are remapped to the copy, and only
/// then do the creation hooks run.
Handle<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent = nullptr);
/// The same, at a world pose that the creation hooks already see.
Handle<SceneObject> Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                SceneObject* parent = nullptr);
/// By the template's name. Logs and answers null when it is missing or broken.
Handle<SceneObject> Instantiate(std::string_view name, SceneObject* parent = nullptr);

/// `auto object = co_await InstantiateLater(name, parent);` answers in the next frame. It is null after a logged
/// failure, or when the parent that was given has been destroyed meanwhile.
class InstantiateLater : public NextFrame {
 public:
  explicit InstantiateLater(std::string name, SceneObject* parent = nullptr)
      : m_Name(std::move(name)), m_Parent(parent), m_HasParent(parent != nullptr) {}
  Handle<SceneObject> await_resume() const {
    return m_HasParent && !m_Parent ? nullptr : Instantiate(m_Name, m_Parent);
  }

 private:
  std::string m_Name;
  Handle<SceneObject> m_Parent;
  bool m_HasParent;
};

/// Adds a lower-case key to the format. In a .cpp file: `const TemplateKey kAt("at", TemplateKey::Stage::Fields,
/// &ReadAt);`. The object is dormant while it is read, so AddComponent runs no hook.
struct TemplateKey {
  enum class Stage {
    Structure,  ///< While the tree is built, before `children`: for keys that make objects or components.
    Fields,     ///< Once the tree stands, in written order with the components' fields; parents before their children.
  };
  using Handler = void (*)(SceneObject& object, const Data& value, const Reader& reader);

  /// A key may have a handler for each stage.
  TemplateKey(std::string_view key, Stage stage, Handler handler);
};

}  // namespace engine
