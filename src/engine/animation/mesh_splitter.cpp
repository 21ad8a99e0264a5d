/*
 * Cuts a triangle list into shards by halving it again and again. FacesOf lists the triangles with
 * their centres, Split sorts and divides that one list in place, and MakeShard copies each final
 * run into a mesh of its own. Faces point into the source mesh, which must stay unchanged
 * meanwhile.
 */
#include "engine/animation/mesh_splitter.h"

#include <algorithm>
#include <span>

namespace engine {
namespace {

constexpr float kInsideShade = 0.35f;

struct Face {
  uint32_t FirstIndex;
  const MeshPart* Part;
  Vector3 Center;
};

std::vector<Face> FacesOf(const Mesh& mesh) {
  std::vector<Face> faces;
  for (const MeshPart& part : mesh.Parts) {
    for (uint32_t i = part.FirstIndex; i < part.FirstIndex + part.IndexCount; i += 3) {
      const auto corner = [&](uint32_t n) { return mesh.Vertices[mesh.Indices[i + n]].Position; };
      faces.push_back({i, &part, (corner(0) + corner(1) + corner(2)) / 3.0f});
    }
  }
  return faces;
}

MeshVertex SeenFromInside(MeshVertex vertex) {
  vertex.Normal = -vertex.Normal;
  vertex.Tint *= Vector4(Vector3(kInsideShade), 1);
  return vertex;
}

Shard MakeShard(const Mesh& whole, std::span<Face> faces) {
  // The cuts left the faces in order of place. Index order brings those of one material together
  // again, and a new part starts at each change of material.
  std::ranges::sort(faces, {}, &Face::FirstIndex);
  Vector3 middle(0);
  for (const Face& face : faces) middle += face.Center / static_cast<float>(faces.size());

  auto mesh = std::make_shared<Mesh>();
  mesh->Name = whole.Name;
  const auto add = [&](MeshVertex vertex) {
    vertex.Position -= middle;
    mesh->Indices.push_back(mesh->Vertices.size());
    mesh->Vertices.push_back(vertex);
    ++mesh->Parts.back().IndexCount;
  };
  for (const Face& face : faces) {
    if (mesh->Parts.empty() || mesh->Parts.back().Material != face.Part->Material) {
      mesh->Parts.push_back({face.Part->Material, static_cast<uint32_t>(mesh->Indices.size()), 0});
    }
    const auto corner = [&](int n) { return whole.Vertices[whole.Indices[face.FirstIndex + n]]; };
    for (const int n : {0, 1, 2}) add(corner(n));
    // The swapped corners turn the triangle round, so it shows from behind, where the outer one
    // does not.
    for (const int n : {0, 2, 1}) add(SeenFromInside(corner(n)));
  }
  mesh->FitBounds();
  return {std::move(mesh), middle};
}

int LongestAxis(std::span<const Face> faces) {
  Vector3 min = faces[0].Center;
  Vector3 max = min;
  for (const Face& face : faces) {
    min = glm::min(min, face.Center);
    max = glm::max(max, face.Center);
  }
  const Vector3 size = max - min;
  if (size.x >= size.y && size.x >= size.z) return 0;
  return size.y >= size.z ? 1 : 2;
}

// Needs at least `count` faces, and then each side also gets at least as many faces as shards. Ten
// faces for three shards are cut into 3 and 7, and the 7 into 3 and 4.
void Split(const Mesh& whole, std::span<Face> faces, size_t count, std::vector<Shard>& shards) {
  if (count == 1) {
    shards.push_back(MakeShard(whole, faces));
    return;
  }
  const int axis = LongestAxis(faces);
  std::ranges::stable_sort(faces, {}, [axis](const Face& face) { return face.Center[axis]; });
  const size_t firstCount = count / 2;
  const size_t cut = faces.size() * firstCount / count;
  Split(whole, faces.first(cut), firstCount, shards);
  Split(whole, faces.subspan(cut), count - firstCount, shards);
}

}  // namespace

std::vector<Shard> SplitMesh(const Mesh& mesh, int count) {
  std::vector<Face> faces = FacesOf(mesh);
  std::vector<Shard> shards;
  // The smaller number keeps every shard from being empty.
  if (count > 0 && !faces.empty()) Split(mesh, faces, std::min<size_t>(count, faces.size()), shards);
  return shards;
}

}  // namespace engine
