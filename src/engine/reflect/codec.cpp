/*
 * Converts numbers, lists, maps and hex text from a Data tree into vectors, rotations and colours,
 * with ReadComponents as the shared step for anything made of several floats.
 */
#include "engine/reflect/codec.h"

namespace engine {
namespace {

constexpr const char* kAxes[] = {"x", "y", "z", "w"};

}  // namespace

Object* Reader::Resolve(const Data& reference, bool (*)(Object*)) const {
  reference.Fail("only a template can refer to an object");
}

// Where a map lacks an axis, the caller's value stays: `{y: 5}` read over 1, 2, 3 gives 1, 5, 3.
// Map keys outside the first `count` axes are ignored, and `count` may be at most 4, the length of
// kAxes.
void ReadComponents(const Data& data, float* components, int count) {
  if (data.IsList() && std::ssize(data.Items()) != count) data.Fail(Format("expected {0} numbers", count));
  for (int i = 0; i < count; ++i) {
    if (!data.IsMap()) {
      components[i] = (data.IsList() ? data.Items()[i] : data).AsFloat();
    } else if (data.Has(kAxes[i])) {
      components[i] = data[kAxes[i]].AsFloat();
    }
  }
}

Data WriteComponents(const float* components, int count) {
  Data data = Data::Map();
  for (int i = 0; i < count; ++i) data.Append(kAxes[i], Data(components[i]));
  return data;
}

void Codec<Quaternion>::Read(const Data& data, Quaternion& value, const Reader&) {
  Vector3 angles;
  ReadComponents(data, &angles.x, 3);
  value = Euler(angles);
}

void Codec<Color>::Read(const Data& data, Color& value, const Reader&) {
  if (data.IsList()) {
    // Alpha starts at 1, so a list of three is opaque. Any other length is read as four, and fails
    // unless it is four.
    float channels[] = {1, 1, 1, 1};
    ReadComponents(data, channels, data.Items().size() == 3 ? 3 : 4);
    value = {channels[0], channels[1], channels[2], channels[3]};
  } else if (const std::optional<Color> color = Color::FromHex(data.AsText())) {
    value = *color;
  } else {
    data.Fail(Format("'{0}' is no colour", data.AsText()));
  }
}

}  // namespace engine
