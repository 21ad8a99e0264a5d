/// How a surface looks: a shader, and values for its named properties. docs/rendering.md has the YAML form.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/render/blend.h"
#include "engine/render/texture.h"

namespace engine {

/// Every material has the colour "_BaseColor" and one texture, which answers to "_MainTex" and to "_BaseMap".
class Material : public Asset {
 public:
  static constexpr std::string_view kKind = "materials";
  static constexpr std::string_view kBaseColor = "_BaseColor";
  static constexpr std::string_view kMainTexture = "_MainTex";

  std::string Shader = "lit";
  Blend Mixing = Blend::Opaque;
  bool TwoSided = false;
  int Order = 0;  ///< Among materials that blend alike, a higher one is drawn later.
  std::shared_ptr<Texture> MainTexture;

  Material();
  explicit Material(const AssetFile& file);
  /// A copy to change without touching the others that use this one. Its name contains this one's.
  std::shared_ptr<Material> Clone() const;

  /// Whether the file, or a setter since, has given it a value. The getters answer zero when not.
  bool HasProperty(std::string_view name) const { return FindProperty(name) != nullptr; }
  const Vector4* FindProperty(std::string_view name) const;
  Vector4 GetVector(std::string_view name) const;
  void SetVector(std::string_view name, Vector4 value);
  float GetFloat(std::string_view name) const { return GetVector(name).x; }
  void SetFloat(std::string_view name, float value) { SetVector(name, Vector4(value)); }
  Color GetColor(std::string_view name = kBaseColor) const;
  void SetColor(std::string_view name, Color color) { SetVector(name, {color.r, color.g, color.b, color.a}); }
  void SetColor(Color color) { SetColor(kBaseColor, color); }

  Vector2 GetTextureScale(std::string_view texture) const;
  Vector2 GetTextureOffset(std::string_view texture) const;
  void SetTextureScale(std::string_view texture, Vector2 scale);
  void SetTextureOffset(std::string_view texture, Vector2 offset);

  /// The shader is compiled with each of them defined.
  const std::vector<std::string>& Keywords() const { return m_Keywords; }
  bool HasKeyword(std::string_view keyword) const;
  void EnableKeyword(std::string_view keyword);
  void DisableKeyword(std::string_view keyword);

 private:
  void ReadEntry(const Data& entry);

  std::map<std::string, Vector4, std::less<>> m_Properties;
  std::vector<std::string> m_Keywords;
};

}  // namespace engine
