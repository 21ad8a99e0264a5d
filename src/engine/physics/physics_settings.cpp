/*
 * Builds the physics settings from parsed data. Gravity and floor keep their defaults when absent,
 * and both tables of layer pairs are made symmetric, so a pair may be listed under either of its
 * layers.
 */
#include "engine/physics/physics_settings.h"

#include "engine/reflect/type.h"

namespace engine {
namespace {

PhysicsSettings::LayerPairs ReadLayerPairs(const Data& data) {
  PhysicsSettings::LayerPairs pairs{};
  for (const Data& entry : data.Entries()) {
    const int layer = LayerByName(entry.Key());
    if (layer < 0) entry.Fail(Format("no layer '{0}'", entry.Key()));
    const LayerMask others = ReadLayerMask(entry);
    pairs[layer] |= others;
    for (int other = 0; other < std::ssize(pairs); ++other) {
      // If layer 2 lists layer 5, pairs[5] gains layer 2 as well.
      if (others & LayerBit(other)) pairs[other] |= LayerBit(layer);
    }
  }
  return pairs;
}

}  // namespace

PhysicsSettings PhysicsSettings::Read(const Data& data) {
  PhysicsSettings settings;
  if (data.Has("gravity")) settings.Gravity = FromData<Vector3>(data["gravity"]);
  if (data.Has("floor")) settings.Floor = data["floor"].AsFloat();
  settings.IgnoredLayers = ReadLayerPairs(data["ignore"]);
  settings.IgnoredUnlessFree = ReadLayerPairs(data["ignore_unless_free"]);
  return settings;
}

}  // namespace engine
