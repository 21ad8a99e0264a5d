#include "engine/physics/physics_settings.h"

#include "engine/reflect/type.h"

namespace engine {

PhysicsSettings PhysicsSettings::Read(const Data& data) {
  PhysicsSettings settings;
  if (data.Has("gravity")) settings.Gravity = FromData<Vector3>(data["gravity"]);
  if (data.Has("floor")) settings.Floor = data["floor"].AsFloat();
  for (const Data& entry : data["ignore"].Entries()) {
    const int layer = LayerByName(entry.Key());
    if (layer < 0) entry.Fail(Format("no layer '{0}'", entry.Key()));
    const LayerMask others = ReadLayerMask(entry);
    settings.IgnoredLayers[layer] |= others;
    for (int other = 0; other < std::ssize(settings.IgnoredLayers); ++other) {
      if (others & LayerBit(other)) settings.IgnoredLayers[other] |= LayerBit(layer);
    }
  }
  return settings;
}

}  // namespace engine
