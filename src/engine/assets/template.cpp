/*
 * Turns YAML into dormant trees of objects, and copies such trees into the scene. A Builder first
 * expands `use`, fills in arguments and creates objects and components, noting for each object the
 * nodes that describe it; it then goes over those notes to set fields, when references can be
 * resolved. Lower-case keys are looked up in a registry that TemplateKey objects fill. Instantiate
 * clones a tree, places it and wakes it last, so that hooks see a finished object.
 */
#include "engine/assets/template.h"

#include <algorithm>
#include <list>
#include <map>

#include "engine/scene/world.h"

namespace engine {
namespace {

using KeyHandlers = std::map<TemplateKey::Stage, TemplateKey::Handler>;

// Created on first use, because TemplateKey constants in other files may register before this
// file's own statics are initialized.
std::map<std::string, KeyHandlers, std::less<>>& Keys() {
  static std::map<std::string, KeyHandlers, std::less<>> keys;
  return keys;
}

/// A template's file, parsed once however often it is used.
struct Source : Asset {
  // The same kind as Template, so both find the same file. `use` needs the data to build on, not a
  // finished prototype.
  static constexpr std::string_view kKind = Template::kKind;
  explicit Source(const AssetFile& file) : Root(file.ReadYaml()) {}
  Data Root;
};

/// Gives a failure that does not say where it happened the place of the value being read.
template <class Call>
void At(const Data& value, Call call) {
  try {
    call();
  } catch (const DataError& error) {
    // An inner At has already named a closer place, which the outer one must not cover.
    if (std::string_view(error.what()).find(".yaml:") != std::string_view::npos) throw;
    value.Fail(error.what());
  } catch (const std::exception& error) {
    value.Fail(error.what());
  }
}

/// The argument that a value stands for, if it is `$name`.
const Data* ArgumentFor(const Data& value, const Data& arguments) {
  if (!value.IsScalar() || !value.AsText().starts_with('$')) return nullptr;
  const std::string_view name = std::string_view(value.AsText()).substr(1);
  // An unknown name is no error: the text stays as written, dollar sign included.
  return arguments.Has(name) ? &arguments[name] : nullptr;
}

// Copies the data with arguments filled in at any depth. With a null `title`, `{text: $title,
// size: 2}` becomes `{size: 2}`, so the field keeps its earlier value. An argument is inserted as
// it is and not searched again.
Data Substitute(const Data& data, const Data& arguments) {
  if (const Data* argument = ArgumentFor(data, arguments)) return *argument;
  if (!data.IsList() && !data.IsMap()) return data;
  Data result = data.IsMap() ? Data::Map() : Data::List();
  // Keeps errors in the copy pointing at the original line.
  result.SetPlaceOf(data);
  for (const Data& item : data.IsMap() ? data.Entries() : data.Items()) {
    const Data* argument = ArgumentFor(item, arguments);
    if (!argument || !argument->IsNull()) result.Append(item.Key(), Substitute(item, arguments));
  }
  return result;
}

/// Resolves references as seen from one object of one file.
class TemplateReader final : public StrictReader {
 public:
  TemplateReader(SceneObject& object, SceneObject& fileRoot) : m_Object(object), m_FileRoot(fileRoot) {}

  Object* Resolve(const Data& reference, bool (*accepts)(Object*)) const override {
    SceneObject* target = Locate(reference);
    if (!target) reference.Fail(Format("there is no object '{0}'", reference.AsText()));
    // The object itself is tried before its components, which follow in their order.
    if (accepts(target)) return target;
    for (Component* component : target->Components()) {
      if (accepts(component)) return component;
    }
    reference.Fail(Format("'{0}' has no fitting component", target->Name()));
  }

 private:
  // Searches outwards: below the object, then below each ancestor up to the file's root, whose own
  // name is tried last. Stopping there keeps a used template from picking up objects of the file
  // that uses it. The object must therefore lie at or below that root.
  SceneObject* Locate(const Data& reference) const {
    if (reference.IsMap()) return Assets::Require<Template>(reference["template"].AsText())->Prototype();
    const std::string& path = reference.AsText();
    if (path == ".") return &m_Object;
    if (path == "..") return m_Object.Parent();
    for (SceneObject* scope = &m_Object;; scope = scope->Parent()) {
      if (SceneObject* found = scope->FindDescendant(path)) return found;
      if (scope == &m_FileRoot) return scope->Name() == path ? scope : nullptr;
    }
  }

  SceneObject& m_Object;
  SceneObject& m_FileRoot;
};

/// Builds in two passes, the tree and then the fields, so that a reference may point anywhere in its file.
class Builder {
 public:
  void Build(SceneObject& root, const Data& file) {
    BuildFile(root, file, Data());
    // Before the fields, since a reference may name the root.
    if (file.Has("name")) root.SetName(file["name"].AsText());
    ReadFields(root);
  }

 private:
  /// What one node of one file says about an object.
  struct Layer {
    const Data* Node;
    SceneObject* FileRoot;
    const Data* UsedParams;  ///< These keys of the node are arguments, not fields.
  };

  // Each parameter takes the user's value, or its default from the file. With `params: {title:
  // Tip}` and a user's `title: Shop`, `$title` becomes Shop. The user's node has had its own
  // arguments filled in already, so values pass down through nested templates.
  void BuildFile(SceneObject& object, const Data& file, const Data& user) {
    constexpr int kDeepestUse = 32;
    // Counts files open at once, the outermost included: the 33rd fails, before endless recursion
    // can exhaust the stack.
    if (++m_Depth > kDeepestUse) user["use"].Fail("the templates use one another in a circle");
    Data arguments = Data::Map();
    for (const Data& param : file["params"].Entries()) {
      arguments.Append(param.Key(), user.Has(param.Key()) ? user[param.Key()] : param);
    }
    BuildNode(object, m_Files.emplace_back(Substitute(file, arguments)), object);
    --m_Depth;
  }

  // The used template is built first, so its layer comes before the node's own and ReadFields lets
  // the later one win: `Range: 5` in the template and `Range: 8` here end as 8. Components and
  // structural keys come before `children`, so that a child entry can override an object they
  // made.
  void BuildNode(SceneObject& object, const Data& node, SceneObject& fileRoot) {
    const Data* usedParams = &node[""];
    if (node.Has("use")) {
      std::shared_ptr<Source> used;
      At(node["use"], [&] { used = Assets::Require<Source>(node["use"].AsText()); });
      BuildFile(object, used->Root, node);
      usedParams = &used->Root["params"];
    }
    m_Layers[&object].push_back({&node, &fileRoot, usedParams});

    for (const Data& entry : node.Entries()) {
      if (usedParams->Has(entry.Key()) || IsStructuralKey(entry.Key())) continue;
      At(entry, [&] {
        // Called only to add the component if it is missing; its fields wait for the second pass.
        if (IsComponentKey(entry.Key())) ComponentFor(object, entry);
        RunKey(TemplateKey::Stage::Structure, object, entry, TemplateReader(object, fileRoot));
      });
    }
    // Taken before this node adds children, so that only earlier ones can be overridden. Two
    // entries named Star make two objects, unless a Star was there already.
    std::vector<SceneObject*> inherited = object.Children();
    for (const Data& child : node["children"].Items()) BuildNode(ChildFor(object, child, inherited), child, fileRoot);
  }

  // `find` reaches any depth and fails if nothing is there, while a name is compared with the
  // inherited direct children only. An entry with neither is always a new object, called after its
  // template or `Object`.
  static SceneObject& ChildFor(SceneObject& parent, const Data& node, const std::vector<SceneObject*>& inherited) {
    if (!node.IsMap()) node.Fail("a child is a map of keys and values");
    if (node.Has("find")) {
      SceneObject* found = parent.FindDescendant(node["find"].AsText());
      if (!found) node["find"].Fail(Format("there is no '{0}' to override", node["find"].AsText()));
      if (node.Has("name")) found->SetName(node["name"].AsText());
      return *found;
    }
    if (!node.Has("name")) return *SceneObject::Create(node.Has("use") ? node["use"].AsText() : "Object", &parent);
    const auto same = std::ranges::find(inherited, node["name"].AsText(), &SceneObject::Name);
    return same != inherited.end() ? **same : *SceneObject::Create(node["name"].AsText(), &parent);
  }

  // Applies an object's layers in order, then does the same for its children. Each layer resolves
  // names from the root of the file it came from.
  void ReadFields(SceneObject& object) {
    for (const Layer& layer : m_Layers[&object]) {
      const TemplateReader reader(object, *layer.FileRoot);
      for (const Data& entry : layer.Node->Entries()) {
        if (layer.UsedParams->Has(entry.Key()) || IsStructuralKey(entry.Key())) continue;
        At(entry, [&] {
          if (IsComponentKey(entry.Key())) ReadComponent(ComponentFor(object, entry), entry, reader);
          RunKey(TemplateKey::Stage::Fields, object, entry, reader);
        });
      }
    }
    // A copy, so that reading fields may alter the list of children.
    for (SceneObject* child : std::vector(object.Children())) ReadFields(*child);
  }

  static bool IsStructuralKey(std::string_view key) {
    return key == "params" || key == "use" || key == "name" || key == "find" || key == "children";
  }

  static bool IsComponentKey(std::string_view key) { return !key.empty() && key.front() >= 'A' && key.front() <= 'Z'; }

  // Called for both stages. An unknown key fails in the first, before any field is set; a key
  // without a handler for the current stage is passed over.
  static void RunKey(TemplateKey::Stage stage, SceneObject& object, const Data& entry, const Reader& reader) {
    if (IsComponentKey(entry.Key())) return;
    const auto key = Keys().find(entry.Key());
    if (key == Keys().end()) entry.Fail("no such key or parameter");
    if (key->second.contains(stage)) key->second[stage](object, entry, reader);
  }

  /// The component that a key such as "Lamp" or "Lamp 2" names; it is added when the object has too few.
  static Component& ComponentFor(SceneObject& object, const Data& entry) {
    const std::vector<std::string> words = Split(entry.Key(), ' ');
    const TypeInfo* type = TypeInfo::Find(words.front());
    if (!type) entry.Fail("no such component");
    // Counts down over components of exactly this class. With one Lamp present, `Lamp 2` goes from
    // 2 to 1 without reaching 0, and the remaining 1 means that the next one may be added; `Lamp
    // 3` stops at 2 and fails. A suffix that is no number counts as 0 and fails too.
    int number = words.size() > 1 ? Parse<int>(words.back()).value_or(0) : 1;
    for (Component* component : object.Components()) {
      if (&TypeOf(*component) == type && --number == 0) return *component;
    }
    if (number != 1) entry.Fail("components of one class are numbered 2, 3 and so on");
    return *object.AddComponent(*type);
  }

  static void ReadComponent(Component& component, const Data& entry, const Reader& reader) {
    const TypeInfo& type = TypeOf(component);
    Data fields = Data::Map();
    // Shorthand: `Bell: Chime` sets the first member. A null value sets nothing, but the component
    // is still there.
    if (!entry.IsMap() && !entry.IsNull() && !type.Members().empty()) {
      fields.Append(type.Members().front().Name, entry);
      return type.ReadFields(fields, SelfOf(component), reader);
    }
    for (const Data& field : entry.Entries()) {
      // Belongs to the component itself rather than to its type's members, so it is kept out of
      // the fields.
      if (field.Key() == "enabled") {
        component.SetEnabled(field.AsBool());
      } else {
        fields.Append(field.Key(), field);
      }
    }
    type.ReadFields(fields, SelfOf(component), reader);
  }

  // A list, because layers point at its elements and it does not move them as it grows.
  std::list<Data> m_Files;  ///< With their arguments filled in.
  std::map<SceneObject*, std::vector<Layer>> m_Layers;
  int m_Depth = 0;
};

Handle<SceneObject> BuildPrototype(const std::string& name, const Data& file) {
  SceneObject* root = World::CreateDormant(name);
  try {
    Builder().Build(*root, file);
  } catch (...) {
    // Nothing owns the half-built tree yet, so it is destroyed before the error goes on.
    root->DestroyNow();
    throw;
  }
  return root;
}

constexpr TemplateKey::Stage kFields = TemplateKey::Stage::Fields;

// Constructing these registers them. `tree_layer` sets the whole subtree, but children are read
// after their parents, so a child's own `layer` still wins, even one from a used template.
const TemplateKey kObjectKeys[] = {
    {"active", kFields, [](SceneObject& o, const Data& v, const Reader&) { o.SetActive(v.AsBool()); }},
    {"tag", kFields, [](SceneObject& o, const Data& v, const Reader&) { o.SetTag(v.AsText()); }},
    {"layer", kFields, [](SceneObject& o, const Data& v, const Reader&) { o.SetLayer(ReadLayer(v)); }},
    {"tree_layer", kFields, [](SceneObject& o, const Data& v, const Reader&) { o.SetLayerRecursively(ReadLayer(v)); }},
    {"position", kFields,
     [](SceneObject& o, const Data& v, const Reader&) { o.SetLocalPosition(FromData<Vector3>(v)); }},
    {"rotation", kFields,
     [](SceneObject& o, const Data& v, const Reader&) { o.SetLocalRotation(FromData<Quaternion>(v)); }},
    {"scale", kFields, [](SceneObject& o, const Data& v, const Reader&) { o.SetLocalScale(FromData<Vector3>(v)); }},
};

/// A copy that stands in the scene but has not woken.
SceneObject* PlaceCopy(const SceneObject& original, SceneObject* parent) {
  SceneObject* copy = World::CloneDormant(original);
  World::Place(*copy, parent, World::Instance().ActiveScene);
  return copy;
}

}  // namespace

// One handler for each pair of key and stage. A second one throws, which ends the program at
// startup when the key is a global constant.
TemplateKey::TemplateKey(std::string_view key, Stage stage, Handler handler) {
  if (!Keys()[std::string(key)].emplace(stage, handler).second) {
    throw std::logic_error(Format("The template key '{0}' has two handlers", key));
  }
}

Template::Template(const AssetFile& file) : m_Prototype(BuildPrototype(file.Name, file.ReadYaml())) {}

// The suffix gives error places the `.yaml:` mark by which At knows a message that already has
// one.
Template::Template(std::string name, std::string_view yaml)
    : m_Prototype(BuildPrototype(name, Data::ParseYaml(yaml, name + ".yaml"))) {
  SetName(std::move(name));
}

Template::~Template() {
  // The handle is null if the prototype has been destroyed already.
  if (m_Prototype) m_Prototype->DestroyNow();
}

Handle<SceneObject> Instantiate(const SceneObject& original, SceneObject* parent) {
  SceneObject* copy = PlaceCopy(original, parent);
  World::Wake({copy});
  return copy;
}

Handle<SceneObject> Instantiate(const SceneObject& original, Vector3 position, Quaternion rotation,
                                SceneObject* parent) {
  SceneObject* copy = PlaceCopy(original, parent);
  // Set after placing, since a world pose depends on the parent, and before waking.
  copy->SetPosition(position);
  copy->SetRotation(rotation);
  World::Wake({copy});
  return copy;
}

Handle<SceneObject> Instantiate(std::string_view name, SceneObject* parent) {
  const auto source = Assets::Load<Template>(name);
  // `source` keeps the template, and with it the prototype, alive during the copy.
  return source ? Instantiate(*source->Prototype(), parent) : nullptr;
}

}  // namespace engine
