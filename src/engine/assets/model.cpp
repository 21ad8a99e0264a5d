/*
 * Parses a binary glTF file into a tree of nodes, shared meshes and animation clips, mirroring x
 * on the way. Model's constructor runs a GltfReader once, which converts the meshes first, then
 * the nodes of one scene, then the animations. That order matters: nodes pick finished meshes by
 * index, and tracks look up paths that the walk over the nodes recorded. Vertices, indices and
 * keys pass through one accessor reader, which widens them to four floats. A problem at any depth
 * is thrown, and leaves the constructor as a DataError that begins with the file's path.
 */
#include "engine/assets/model.h"

#include <tiny_gltf.h>

#include <algorithm>
#include <cstring>
#include <glm/gtc/type_ptr.hpp>
#include <limits>
#include <stdexcept>

namespace engine {
namespace {

// Mirroring x keeps turns about x and reverses those about y and z.
const Vector4 kMirrorPoint(-1, 1, 1, 0);
// The order is x, y, z, w. A quarter turn about y, (0, 0.71, 0, 0.71), becomes (0, -0.71, 0,
// 0.71), the same turn the other way.
const Vector4 kMirrorRotation(1, -1, -1, 1);

void Check(bool condition, std::string_view problem) {
  if (!condition) throw std::runtime_error(std::string(problem));
}

// Copies the bytes out, because they need not be aligned for T. A normalized integer is divided by
// its type's largest value: the byte 51 gives 51 / 255 = 0.2, and plain 51 without the flag.
template <typename T>
float ReadNumber(const unsigned char* bytes, bool normalized) {
  T value;
  std::memcpy(&value, bytes, sizeof value);
  return normalized ? static_cast<float>(value) / std::numeric_limits<T>::max() : static_cast<float>(value);
}

float ReadComponent(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
  switch (accessor.componentType) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT:
      return ReadNumber<float>(bytes, false);
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return ReadNumber<int8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return ReadNumber<uint8_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_SHORT:
      return ReadNumber<int16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT:
      return ReadNumber<uint16_t>(bytes, accessor.normalized);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT:
      return ReadNumber<uint32_t>(bytes, false);
  }
  throw std::runtime_error("an accessor has an unknown component type");
}

// A matrix is taken apart by columns: the fourth is the position, the lengths of the first three
// are the scale, and those three at unit length make the rotation. What the file omits keeps the
// node's defaults. The mirror comes last so that it applies to both forms; it leaves the scale
// alone.
void ReadPose(const tinygltf::Node& source, ModelNode& node) {
  Vector4 rotation(0, 0, 0, 1);
  if (source.matrix.size() == 16) {
    const glm::mat4 matrix = glm::make_mat4(source.matrix.data());
    node.Position = matrix[3];
    node.Scale = {glm::length(matrix[0]), glm::length(matrix[1]), glm::length(matrix[2])};
    const Quaternion turn =
        glm::quat_cast(glm::mat3(glm::normalize(matrix[0]), glm::normalize(matrix[1]), glm::normalize(matrix[2])));
    rotation = {turn.x, turn.y, turn.z, turn.w};
  }
  if (source.translation.size() == 3) node.Position = glm::make_vec3(source.translation.data());
  if (source.rotation.size() == 4) rotation = glm::make_vec4(source.rotation.data());
  if (source.scale.size() == 3) node.Scale = glm::make_vec3(source.scale.data());
  rotation *= kMirrorRotation;
  node.Position.x = -node.Position.x;
  // The constructor takes w first, while the file keeps it last.
  node.Rotation = Quaternion(rotation.w, rotation.x, rotation.y, rotation.z);
}

// Without extras the clip does not loop and has no events. An event's `int` is optional, but one
// without a time or a name fails the whole model.
void ReadExtras(const tinygltf::Value& extras, Clip& clip) {
  clip.Loop = extras.Has("loop") && extras.Get("loop").Get<bool>();
  if (!extras.Has("events")) return;
  for (const tinygltf::Value& event : extras.Get("events").Get<tinygltf::Value::Array>()) {
    Check(event.Has("time") && event.Has("name"), "a clip event needs a time and a name");
    ClipEvent& added = clip.Events.emplace_back();
    added.Time = static_cast<float>(event.Get("time").GetNumberAsDouble());
    added.Name = event.Get("name").Get<std::string>();
    if (event.Has("int")) added.Argument = event.Get("int").GetNumberAsInt();
  }
}

// Gives a triangle's three corners its face normal, so a vertex shared by several triangles keeps
// that of the last one. A triangle without area is passed over, since normalizing a zero vector
// would divide by zero.
void ComputeNormals(Mesh& mesh, const MeshPart& part) {
  for (uint32_t i = part.FirstIndex; i < part.FirstIndex + part.IndexCount; i += 3) {
    MeshVertex& a = mesh.Vertices[mesh.Indices[i]];
    MeshVertex& b = mesh.Vertices[mesh.Indices[i + 1]];
    MeshVertex& c = mesh.Vertices[mesh.Indices[i + 2]];
    const Vector3 area = glm::cross(b.Position - a.Position, c.Position - a.Position);
    if (glm::length(area) > 0) a.Normal = b.Normal = c.Normal = glm::normalize(area);
  }
}

class GltfReader {
 public:
  explicit GltfReader(std::string_view bytes);
  void Read(Model& model);

 private:
  /// Components that the accessor lacks read as those of (0, 0, 0, 1).
  std::vector<Vector4> ReadAccessor(int index) const;
  void ReadVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const;
  void ReadPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh) const;
  ModelNode ReadNode(int index, const std::string& parentPath);
  Track ReadTrack(const tinygltf::AnimationChannel& channel, const tinygltf::AnimationSampler& sampler) const;
  Clip ReadClip(const tinygltf::Animation& animation) const;

  tinygltf::Model m_File;
  // In the file's order, so that a node's mesh index fits. Nodes that name the same mesh share it.
  std::vector<std::shared_ptr<const Mesh>> m_Meshes;
  // By node index. An empty path means that the walk has not reached the node, which works because
  // ReadNode never records an empty one.
  std::vector<std::string> m_NodePaths;
};

GltfReader::GltfReader(std::string_view bytes) {
  std::string error;
  std::string warning;
  const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
  const bool loaded = tinygltf::TinyGLTF().LoadBinaryFromMemory(&m_File, &error, &warning, data, bytes.size());
  Check(loaded, error);
  // Sized before the walk, so that an index which passed `nodes.at` also fits here.
  m_NodePaths.resize(m_File.nodes.size());
}

void GltfReader::Read(Model& model) {
  for (const tinygltf::Mesh& source : m_File.meshes) {
    auto mesh = std::make_shared<Mesh>();
    mesh->Name = source.name;
    for (const tinygltf::Primitive& primitive : source.primitives) ReadPrimitive(primitive, *mesh);
    mesh->FitBounds();
    m_Meshes.push_back(std::move(mesh));
  }
  // The default scene is -1 when the file names none, and the first scene is then read. A file
  // without scenes throws here.
  for (const int node : m_File.scenes.at(std::max(m_File.defaultScene, 0)).nodes) {
    model.Nodes.push_back(ReadNode(node, ""));
  }
  for (const tinygltf::Animation& animation : m_File.animations) model.Clips.push_back(ReadClip(animation));
}

// Elements lie `stride` bytes apart, which may exceed their own size when attributes are
// interleaved. With a stride of 24 and an offset of 12, element 2 begins at 12 + 2 * 24 = 60 in
// its view. An index of -1, for an absent view, throws in `at`.
std::vector<Vector4> GltfReader::ReadAccessor(int index) const {
  const tinygltf::Accessor& accessor = m_File.accessors.at(index);
  const tinygltf::BufferView& view = m_File.bufferViews.at(accessor.bufferView);
  const std::vector<unsigned char>& bytes = m_File.buffers.at(view.buffer).data;
  const int stride = accessor.ByteStride(view);
  const int width = tinygltf::GetComponentSizeInBytes(accessor.componentType);
  const int components = tinygltf::GetNumComponentsInType(accessor.type);
  Check(stride > 0 && components <= 4 && !accessor.sparse.isSparse, "an accessor has an unsupported layout");
  const size_t start = view.byteOffset + accessor.byteOffset;
  // Count and start are held to the buffer's size first, so that huge values do not wrap the sum
  // that follows. The last element needs only its own bytes, not a full stride: three elements of
  // 12 bytes at stride 24 end at 48 + 12 = 60, not 72.
  Check(accessor.count > 0 && std::max(accessor.count, start) <= bytes.size() &&
            start + (accessor.count - 1) * stride + components * width <= bytes.size(),
        "an accessor reaches past its buffer");

  std::vector<Vector4> values(accessor.count, Vector4(0, 0, 0, 1));
  for (size_t i = 0; i < values.size(); ++i) {
    for (int j = 0; j < components; ++j) values[i][j] = ReadComponent(&bytes[start + i * stride + j * width], accessor);
  }
  return values;
}

// Appends to the vertices of earlier primitives. Positions come first because they create the
// vertices that the other attributes fill in; a primitive without them throws.
void GltfReader::ReadVertices(const tinygltf::Primitive& primitive, Mesh& mesh) const {
  const size_t first = mesh.Vertices.size();
  const std::vector<Vector4> positions = ReadAccessor(primitive.attributes.at("POSITION"));
  mesh.Vertices.reserve(first + positions.size());
  for (const Vector4& position : positions) mesh.Vertices.push_back({.Position = position * kMirrorPoint});
  // An absent attribute leaves the vertices' defaults. One of another length is refused, since a
  // longer one would write past the end.
  const auto read = [&](const char* attribute, auto assign) {
    if (!primitive.attributes.contains(attribute)) return;
    const std::vector<Vector4> values = ReadAccessor(primitive.attributes.at(attribute));
    Check(first + values.size() == mesh.Vertices.size(), "a primitive's attributes differ in length");
    for (size_t i = 0; i < values.size(); ++i) assign(mesh.Vertices[first + i], values[i]);
  };
  read("NORMAL", [](MeshVertex& vertex, Vector4 normal) { vertex.Normal = normal * kMirrorPoint; });
  read("COLOR_0", [](MeshVertex& vertex, Vector4 tint) { vertex.Tint = tint; });
  read("TEXCOORD_0", [](MeshVertex& vertex, Vector4 uv) { vertex.Uv = uv; });
}

// Each primitive becomes one part, and the parts share the mesh's vertex and index lists. Indices
// in the file count from the primitive's own first vertex, so they are shifted: after 24 earlier
// vertices, index 3 becomes 27.
void GltfReader::ReadPrimitive(const tinygltf::Primitive& primitive, Mesh& mesh) const {
  Check(primitive.mode == TINYGLTF_MODE_TRIANGLES, "only triangle lists are supported");
  const auto firstVertex = static_cast<uint32_t>(mesh.Vertices.size());
  ReadVertices(primitive, mesh);
  const size_t vertexCount = mesh.Vertices.size() - firstVertex;

  MeshPart& part = mesh.Parts.emplace_back();
  if (primitive.material >= 0) part.Material = m_File.materials.at(primitive.material).name;
  part.FirstIndex = mesh.Indices.size();
  if (primitive.indices < 0) {
    for (uint32_t i = 0; i < vertexCount; ++i) mesh.Indices.push_back(firstVertex + i);
  } else {
    for (const Vector4& index : ReadAccessor(primitive.indices)) {
      // Tested before the shift, as a shifted index could land on another part's vertex unnoticed.
      Check(index.x >= 0 && index.x < vertexCount, "an index names no vertex");
      mesh.Indices.push_back(firstVertex + static_cast<uint32_t>(index.x));
    }
  }
  part.IndexCount = mesh.Indices.size() - part.FirstIndex;
  // The swap below and ComputeNormals both step by three and read two indices ahead, so they rely
  // on this.
  Check(part.IndexCount % 3 == 0, "a primitive ends in the middle of a triangle");
  // The mirror turned every triangle inside out.
  for (size_t i = part.FirstIndex; i < mesh.Indices.size(); i += 3) std::swap(mesh.Indices[i + 1], mesh.Indices[i + 2]);
  // Must follow the swap. The triangle (0,0,0), (1,0,0), (0,1,0) faces +z; mirrored, its cross
  // product points to -z, and swapping two corners brings back +z.
  if (!primitive.attributes.contains("NORMAL")) ComputeNormals(mesh, part);
}

// Walks depth first and records a path such as `Body/Arm/Hand`, in which a nameless node 4 is
// called `Node4`. The path is set before the children are read, because they extend it, and
// because a cycle then meets a filled path and fails instead of recursing forever.
ModelNode GltfReader::ReadNode(int index, const std::string& parentPath) {
  const tinygltf::Node& source = m_File.nodes.at(index);
  Check(m_NodePaths[index].empty(), "a node has two parents");
  ModelNode node;
  node.Name = source.name.empty() ? Format("Node{0}", index) : source.name;
  m_NodePaths[index] = parentPath + node.Name;
  ReadPose(source, node);
  if (source.mesh >= 0) node.Shape = m_Meshes.at(source.mesh);
  for (const int child : source.children) node.Children.push_back(ReadNode(child, m_NodePaths[index] + '/'));
  return node;
}

// Values are mirrored like the poses they replace, and scales keep their sign. A target other than
// rotation or scale keeps the default property and is mirrored as a point.
Track GltfReader::ReadTrack(const tinygltf::AnimationChannel& channel,
                            const tinygltf::AnimationSampler& sampler) const {
  Track track;
  track.Path = m_NodePaths.at(channel.target_node);
  track.Stepped = sampler.interpolation == "STEP";
  Vector4 mirror = kMirrorPoint;
  if (channel.target_path == "rotation") {
    track.Animates = Track::Property::Rotation;
    mirror = kMirrorRotation;
  } else if (channel.target_path == "scale") {
    track.Animates = Track::Property::Scale;
    mirror = {1, 1, 1, 0};
  }
  for (const Vector4& time : ReadAccessor(sampler.input)) track.Times.push_back(time.x);
  for (const Vector4& value : ReadAccessor(sampler.output)) track.Values.push_back(value * mirror);
  // This also refuses cubic splines, which store three values for a key: 5 times come with 15
  // values.
  Check(track.Times.size() == track.Values.size() && std::ranges::is_sorted(track.Times),
        "a track needs linear or stepped keys in order of time");
  return track;
}

Clip GltfReader::ReadClip(const tinygltf::Animation& animation) const {
  Clip clip;
  clip.Name = animation.name;
  for (const tinygltf::AnimationChannel& channel : animation.channels) {
    // Morph weights have no track here, and a node outside the scene that was read has no path to
    // animate.
    if (channel.target_path == "weights" || m_NodePaths.at(channel.target_node).empty()) continue;
    clip.Tracks.push_back(ReadTrack(channel, animation.samplers.at(channel.sampler)));
  }
  ReadExtras(animation.extras, clip);
  clip.Finish();
  return clip;
}

// Tries a node before its children, and those before its next sibling. A node of the right name
// but without a mesh does not end the search.
std::shared_ptr<const Mesh> FindMeshIn(const std::vector<ModelNode>& nodes, std::string_view name) {
  for (const ModelNode& node : nodes) {
    if (node.Shape && (name.empty() || node.Name == name)) return node.Shape;
    if (auto below = FindMeshIn(node.Children, name)) return below;
  }
  return nullptr;
}

}  // namespace

Model::Model(const AssetFile& file) {
  try {
    // The reader and the parsed file go at the end of this statement; the nodes keep their meshes
    // alive.
    GltfReader(file.ReadBytes()).Read(*this);
  } catch (const std::exception& error) {
    throw DataError(file.ShortPath + ": " + error.what());
  }
}

std::shared_ptr<const Mesh> Model::FindMesh(std::string_view nodeName) const { return FindMeshIn(Nodes, nodeName); }

}  // namespace engine
