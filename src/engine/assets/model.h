/// A glTF model: a tree of rigid pieces, and the clips that move them.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/assets/clip.h"
#include "engine/assets/mesh.h"
#include "engine/math/math.h"

namespace engine {

struct ModelNode {
  std::string Name;
  Vector3 Position{0};
  Quaternion Rotation{1, 0, 0, 0};
  Vector3 Scale{1};
  std::shared_ptr<const Mesh> Shape;  ///< None for a joint or an anchor.
  std::vector<ModelNode> Children;
};

/// A .glb file under models/. Its x is mirrored on reading, to reach the engine's left-handed space.
class Model : public Asset {
 public:
  static constexpr std::string_view kKind = "models";

  explicit Model(const AssetFile& file);

  /// The mesh of the first node of that name, or the first of all for no name; null when there is none.
  std::shared_ptr<const Mesh> FindMesh(std::string_view nodeName = {}) const;

  std::vector<ModelNode> Nodes;
  std::vector<Clip> Clips;
};

}  // namespace engine
