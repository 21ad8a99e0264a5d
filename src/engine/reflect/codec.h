/// How each kind of value is read from, and written to, a Data tree.
#pragma once

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/data.h"
#include "engine/base/enum_names.h"
#include "engine/base/object.h"
#include "engine/base/ordered_map.h"
#include "engine/math/math.h"

namespace engine {

/// What the kind of document decides. This base is the lenient form, for JSON records.
class Reader {
 public:
  virtual ~Reader() = default;
  /// Whether a key that names no field is an error.
  virtual bool IsStrict() const { return false; }
  /// The object that a reference names, as far as `accepts` takes it.
  virtual Object* Resolve(const Data& reference, bool (*accepts)(Object*)) const;
};

/// For hand-written content, where a misspelt key must not pass.
class StrictReader : public Reader {
 public:
  bool IsStrict() const override { return true; }
};

/// Tells a fresh copy which objects stand for those that its source referred to.
class Remapper {
 public:
  virtual Object* CopyOf(Object* original) const = 0;

 protected:
  ~Remapper() = default;
};

/// Specialise it, with any of these, to teach the type table a new kind of value:
///   static void Read(const Data&, T&, const Reader&);
///   static Data Write(const T&);
///   static void Remap(T&, const Remapper&);  // Only when T holds handles.
/// A class with a `Describe` needs none.
template <class T>
struct Codec {};

template <class T>
concept Readable = requires(const Data& data, T& value, const Reader& reader) {
  Codec<T>::Read(data, value, reader);
};
template <class T>
concept Writable = requires(const T& value) {
  Codec<T>::Write(value);
};
template <class T>
concept Remappable = requires(T& value, const Remapper& remapper) {
  Codec<T>::Remap(value, remapper);
};

template <>
struct Codec<bool> {
  static void Read(const Data& data, bool& value, const Reader&) { value = data.AsBool(); }
  static Data Write(bool value) { return Data(value); }
};

template <std::integral T>
struct Codec<T> {
  static void Read(const Data& data, T& value, const Reader&) {
    const std::int64_t wide = data.AsInt64();
    value = static_cast<T>(wide);
    if (static_cast<std::int64_t>(value) != wide) data.Fail("the number is out of range");
  }
  static Data Write(T value) { return Data(static_cast<std::int64_t>(value)); }
};

template <>
struct Codec<float> {
  static void Read(const Data& data, float& value, const Reader&) { value = data.AsFloat(); }
  static Data Write(float value) { return Data(value); }
};

template <>
struct Codec<double> {
  static void Read(const Data& data, double& value, const Reader&) { value = data.AsDouble(); }
  static Data Write(double value) { return Data(value); }
};

/// Null reads as the empty text; use an optional where the two differ.
template <>
struct Codec<std::string> {
  static void Read(const Data& data, std::string& value, const Reader&) { value = data.IsNull() ? "" : data.AsText(); }
  static Data Write(const std::string& value) { return Data(value); }
};

template <>
struct Codec<Data> {
  static void Read(const Data& data, Data& value, const Reader&) { value = data; }
  static Data Write(const Data& value) { return value; }
};

/// Read by member name or by number, listed or not; written as a number.
template <class T>
requires std::is_enum_v<T>
struct Codec<T> {
  static void Read(const Data& data, T& value, const Reader&) {
    if (const auto number = Parse<int>(data.AsText())) {
      value = static_cast<T>(*number);
    } else if (const auto member = EnumFromName<T>(data.AsText())) {
      value = *member;
    } else {
      data.Fail(Format("'{0}' is no {1}", data.AsText(), ShortTypeName(typeid(T))));
    }
  }
  static Data Write(T value) { return Data(static_cast<std::int64_t>(value)); }
};

/// Reads `[x, y, z]`, `{x:, y:, z:}` or one number for every component.
void ReadComponents(const Data& data, float* components, int count);
Data WriteComponents(const float* components, int count);

template <glm::length_t N>
struct Codec<glm::vec<N, float>> {
  static void Read(const Data& data, glm::vec<N, float>& value, const Reader&) { ReadComponents(data, &value.x, N); }
  static Data Write(const glm::vec<N, float>& value) { return WriteComponents(&value.x, N); }
};

/// `[pitch, yaw, roll]`.
template <>
struct Codec<Quaternion> {
  static void Read(const Data& data, Quaternion& value, const Reader&);
};

/// Hex digits (`39D0FF`, `"#39D0FF80"`) or `[r, g, b]` with an optional alpha.
template <>
struct Codec<Color> {
  static void Read(const Data& data, Color& value, const Reader&);
};

template <class T>
struct Codec<std::vector<T>> {
  static void Read(const Data& data, std::vector<T>& list, const Reader& reader) requires Readable<T> {
    list.clear();
    for (const Data& item : data.Items()) {
      T value{};
      Codec<T>::Read(item, value, reader);
      list.push_back(std::move(value));
    }
  }
  static Data Write(const std::vector<T>& list) requires Writable<T> {
    Data data = Data::List();
    for (const T& value : list) data.Add(Codec<T>::Write(value));
    return data;
  }
  static void Remap(std::vector<T>& list, const Remapper& remapper) requires Remappable<T> {
    for (T& value : list) Codec<T>::Remap(value, remapper);
  }
};

template <class T>
struct Codec<std::optional<T>> {
  static void Read(const Data& data, std::optional<T>& value, const Reader& reader) requires Readable<T> {
    if (data.IsNull()) return value.reset();
    if (!value) value = T();
    Codec<T>::Read(data, *value, reader);
  }
  static Data Write(const std::optional<T>& value) requires Writable<T> {
    return value ? Codec<T>::Write(*value) : Data();
  }
  static void Remap(std::optional<T>& value, const Remapper& remapper) requires Remappable<T> {
    if (value) Codec<T>::Remap(*value, remapper);
  }
};

template <class Key, class T>
struct Codec<OrderedMap<Key, T>> {
  static void Read(const Data& data, OrderedMap<Key, T>& map, const Reader& reader) requires Readable<T> {
    map.clear();
    for (const Data& entry : data.Entries()) {
      Data keyText(entry.Key());
      keyText.SetPlaceOf(entry);
      Key key{};
      Codec<Key>::Read(keyText, key, reader);
      Codec<T>::Read(entry, map.GetOrAdd(key), reader);
    }
  }
  static Data Write(const OrderedMap<Key, T>& map) requires Writable<T> {
    Data data = Data::Map();
    for (const auto& [key, value] : map) data.Append(ToText(key), Codec<T>::Write(value));
    return data;
  }
  static void Remap(OrderedMap<Key, T>& map, const Remapper& remapper) requires Remappable<T> {
    for (auto& entry : map) Codec<T>::Remap(entry.second, remapper);
  }
};

/// In a template: the name or path of an object; see template.h. T must be complete where the field is described.
template <class T>
struct Codec<Handle<T>> {
  static void Read(const Data& data, Handle<T>& handle, const Reader& reader) {
    const auto accepts = [](Object* object) { return dynamic_cast<T*>(object) != nullptr; };
    handle = data.IsNull() ? nullptr : dynamic_cast<T*>(reader.Resolve(data, accepts));
  }
  static void Remap(Handle<T>& handle, const Remapper& remapper) {
    if (handle) handle = dynamic_cast<T*>(remapper.CopyOf(dynamic_cast<Object*>(handle.Get())));
  }
};

}  // namespace engine
