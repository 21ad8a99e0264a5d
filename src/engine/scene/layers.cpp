/// Layers by name.
#include "engine/assets/assets.h"
#include "engine/scene/scene_object.h"

namespace engine {

int LayerByName(std::string_view name) {
  static const Data kLayers = Assets::ReadSettings("layers");
  return kLayers.Has(name) ? kLayers[name].AsInt() : -1;
}

int ReadLayer(const Data& data) {
  // A number is tried before a name, and an unknown name gives -1. Either must have a bit in the
  // mask to pass the check below.
  const int layer = Parse<int>(data.AsText()).value_or(LayerByName(data.AsText()));
  if (LayerBit(layer) == 0) data.Fail(Format("'{0}' is no layer", data.AsText()));
  return layer;
}

LayerMask ReadLayerMask(const Data& data) {
  // A single value is "all" or one layer; a list joins its layers' bits, so an empty list gives 0.
  if (data.IsScalar()) return data.AsText() == "all" ? kAllLayers : LayerBit(ReadLayer(data));
  LayerMask mask = 0;
  for (const Data& layer : data.Items()) mask |= LayerBit(ReadLayer(layer));
  return mask;
}

}  // namespace engine
