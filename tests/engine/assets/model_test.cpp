/*
 * Builds a small binary glTF file in memory, loads it as a model asset and checks the result in
 * the engine's left-handed space. The scene's JSON describes offsets into kNumbers, and Glb wraps
 * both into one file. The first test follows node positions, triangle winding, bounds and clip
 * through the mirroring; the second damages the same file in several ways and expects an error
 * that names it.
 */
#include "engine/assets/model.h"

#include <gmock/gmock.h>

#include "engine/assets/mesh_shape.h"
#include "support/support.h"

namespace engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

// A triangle that faces +z on a node at +x, turned a quarter about y, with a clip that moves its child.
constexpr std::string_view kScene = R"({
  "asset": {"version": "2.0"}, "scenes": [{"nodes": [0]}], "buffers": [{"byteLength": 68}],
  "bufferViews": [{"buffer": 0, "byteLength": 68}],
  "accessors": [{"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 3},
                {"bufferView": 0, "componentType": 5126, "type": "SCALAR", "count": 2, "byteOffset": 36},
                {"bufferView": 0, "componentType": 5126, "type": "VEC3", "count": 2, "byteOffset": 44}],
  "materials": [{"name": "glow"}],
  "meshes": [{"primitives": [{"attributes": {"POSITION": 0}, "material": 0}]}],
  "nodes": [{"name": "Arm", "mesh": 0, "translation": [2, 0, 0], "rotation": [0, 0.7071068, 0, 0.7071068], "children": [1]},
            {"name": "Hand", "translation": [0, 0, 1]}],
  "animations": [{"name": "Wave", "samplers": [{"input": 1, "output": 2}],
                  "channels": [{"sampler": 0, "target": {"node": 1, "path": "translation"}}],
                  "extras": {"loop": true, "events": [{"time": 1, "name": "Hit", "int": 2}]}}]})";
// The order and sizes must match the accessors: 9 floats of corners take bytes 0 to 35, the 2
// times start at 36, the 6 floats of moves at 44, and 17 floats make the 68 bytes of the buffer.
constexpr std::array<float, 17> kNumbers{0, 0, 0, 1, 0, 0, 0, 1, 0, /*times*/ 0, 2, /*moves*/ 0, 0, 0, 4, 0, 0};

std::string Glb(std::string json) {
  const auto word = [](uint32_t value) { return std::string(reinterpret_cast<const char*>(&value), sizeof value); };
  // Chunks must be a multiple of four bytes long, and JSON is padded with spaces. This has to come
  // before the size is written below.
  json.resize((json.size() + 3) / 4 * 4, ' ');
  const std::string numbers(reinterpret_cast<const char*>(kNumbers.data()), sizeof kNumbers);
  const std::string chunks =
      word(json.size()) + "JSON" + json + word(numbers.size()) + std::string("BIN\0", 4) + numbers;
  // The total length includes this 12-byte header.
  return "glTF" + word(2) + word(12 + chunks.size()) + chunks;
}

TEST(Models, AreMirroredWholeIntoLeftHandedSpace) {
  support::AddAsset("models/arm.glb", Glb(std::string(kScene)));
  const Handle<SceneObject> object = support::Spawn("model: arm");
  // The quarter turn takes Hand's offset from +z to +x, so it stands at 2 + 1 = 3 before x is
  // negated.
  EXPECT_LT(Distance(object->FindChild("Arm/Hand")->Position(), {-3, 0, 0}), 1e-4f);

  const Mesh& mesh = *object->FindChild("Arm")->GetComponent<MeshShape>()->Shape;
  const auto corner = [&](int i) { return mesh.Vertices[mesh.Indices[i]].Position; };
  // Negating x alone would turn the face backward, so the winding has to be reversed as well. The
  // file has no normals, so the one checked next is computed.
  EXPECT_EQ(Cross(corner(1) - corner(0), corner(2) - corner(0)), kForward);
  EXPECT_EQ(mesh.Vertices[0].Normal, kForward);
  EXPECT_EQ(mesh.LocalBounds.Min(), Vector3(-1, 0, 0));
  EXPECT_EQ(mesh.Parts.at(0).Material, "glow");

  const Clip& clip = Assets::Require<Model>("arm")->Clips.at(0);
  EXPECT_TRUE(clip.Loop);
  EXPECT_EQ(clip.Length, 2);
  EXPECT_EQ(clip.Events.at(0).Argument, 2);
  EXPECT_EQ(clip.Tracks.at(0).Path, "Arm/Hand");
  // The track moves from 0 to 4 in 2 s, so it is at 1 after 0.5 s, mirrored to -1.
  EXPECT_EQ(clip.Tracks[0].Sample(0.5f).x, -1);
}

TEST(Models, ABrokenFileIsAnErrorThatNamesIt) {
  // In turn: no glTF at all, a file cut short, an accessor that runs past the buffer, a node that
  // is its own child, and a mesh index that does not exist.
  const std::string kBroken[] = {
      "not a model",
      Glb(std::string(kScene)).substr(0, 200),
      Glb(ReplaceAll(kScene, R"("count": 3)", R"("count": 300)")),
      Glb(ReplaceAll(kScene, R"("children": [1])", R"("children": [0])")),
      Glb(ReplaceAll(kScene, R"("mesh": 0)", R"("mesh": 7)")),
  };
  for (const std::string& bytes : kBroken) {
    support::AddAsset("models/broken.glb", bytes);
    EXPECT_THAT([] { Assets::Require<Model>("broken"); }, ThrowsMessage<DataError>(HasSubstr("broken.glb")));
  }
}

}  // namespace
}  // namespace engine
