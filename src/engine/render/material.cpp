/*
 * Keeps all named values as vectors of four in one map; floats, colours and texture placements are
 * just ways to read and write them. Loading a file first sets the defaults, then lets each entry
 * replace or add to them. Keywords are a separate list without duplicates.
 */
#include "engine/render/material.h"

#include <algorithm>

namespace engine {
namespace {

/// The property that holds a texture's scale, then its offset.
std::string PlacementOf(std::string_view texture) {
  // Both names of the main texture lead to "_MainTex_ST", so a placement set through one is read
  // back through the other.
  return std::string(texture == "_BaseMap" ? Material::kMainTexture : texture) + "_ST";
}

}  // namespace

Material::Material() {
  SetColor(Color());
  // A missing property reads as zero, and a scale of zero would shrink the whole texture to one
  // point.
  SetTextureScale(kMainTexture, Vector2(1));
}

Material::Material(const AssetFile& file) : Material() {
  SetName(file.Name);
  const Data document = file.ReadYaml();
  for (const Data& entry : document.Entries()) ReadEntry(entry);
}

// The order of the tests matters. The main texture also starts with an underscore, so it must be
// caught before the general properties, and among those the ending "Color" decides how the value
// is read.
void Material::ReadEntry(const Data& entry) {
  const std::string& key = entry.Key();
  if (key == "shader") {
    Shader = entry.AsText();
    if (!Assets::Find("shaders", Shader)) entry.Fail(Format("no '{0}' among the shaders", Shader));
  } else if (key == "blend") {
    Mixing = FromData<Blend>(entry);
  } else if (key == "two_sided") {
    TwoSided = entry.AsBool();
  } else if (key == "order") {
    Order = entry.AsInt();
  } else if (key == "keywords") {
    for (const Data& keyword : entry.Items()) EnableKeyword(keyword.AsText());
  } else if (key == kMainTexture) {
    MainTexture = FromData<std::shared_ptr<Texture>>(entry);
  } else if (!key.starts_with('_')) {
    entry.Fail(Format("a material has no '{0}'", key));
  } else if (key.ends_with("Color")) {
    SetColor(key, FromData<Color>(entry));
  } else if (entry.IsList() && entry.Items().size() == 2) {
    // A pair fills x and y: [2, 3] is stored as (2, 3, 0, 0).
    SetVector(key, Vector4(FromData<Vector2>(entry), 0, 0));
  } else {
    SetVector(key, FromData<Vector4>(entry));
  }
}

std::shared_ptr<Material> Material::Clone() const {
  // Properties and keywords are copied, but the texture is shared with the original.
  auto copy = std::make_shared<Material>(*this);
  copy->SetName(Name() + " (copy)");
  return copy;
}

// The pointer leads into the map, so a later SetVector under the same name changes what it shows.
// Adding other properties does not move it.
const Vector4* Material::FindProperty(std::string_view name) const {
  const auto found = m_Properties.find(name);
  return found == m_Properties.end() ? nullptr : &found->second;
}

Vector4 Material::GetVector(std::string_view name) const {
  const Vector4* value = FindProperty(name);
  return value ? *value : Vector4(0);
}

void Material::SetVector(std::string_view name, Vector4 value) { m_Properties[std::string(name)] = value; }

Color Material::GetColor(std::string_view name) const {
  const Vector4 value = GetVector(name);
  return {value.r, value.g, value.b, value.a};
}

Vector2 Material::GetTextureScale(std::string_view texture) const { return GetVector(PlacementOf(texture)); }

Vector2 Material::GetTextureOffset(std::string_view texture) const {
  const Vector4 placement = GetVector(PlacementOf(texture));
  return {placement.z, placement.w};
}

void Material::SetTextureScale(std::string_view texture, Vector2 scale) {
  // Scale and offset share one vector, so each setter reads the other half back first. Scale (2,
  // 2) set over offset (0.5, 0) is stored as (2, 2, 0.5, 0).
  SetVector(PlacementOf(texture), {scale, GetTextureOffset(texture)});
}

void Material::SetTextureOffset(std::string_view texture, Vector2 offset) {
  SetVector(PlacementOf(texture), {GetTextureScale(texture), offset});
}

bool Material::HasKeyword(std::string_view keyword) const { return std::ranges::count(m_Keywords, keyword) > 0; }

void Material::EnableKeyword(std::string_view keyword) {
  // Keeping each keyword once means that a single disable is enough, however often it was enabled.
  if (!HasKeyword(keyword)) m_Keywords.emplace_back(keyword);
}

void Material::DisableKeyword(std::string_view keyword) { std::erase(m_Keywords, keyword); }

}  // namespace engine
