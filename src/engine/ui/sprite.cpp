/*
 * Wraps a texture as a named sprite and, for a vector file, reads the slice border from the SVG's
 * root element.
 */
#include "engine/ui/sprite.h"

#include <pugixml.hpp>

#include "engine/render/texture.h"

namespace engine {
namespace {

Edges ReadBorder(const std::string& svg, const std::string& source) {
  pugi::xml_document document;
  document.load_buffer(svg.data(), svg.size());
  const std::string_view numbers = document.child("svg").attribute("data-border").as_string("0");
  // Rewrites the numbers as a YAML list: "8 4 8 4" becomes "[8, 4, 8, 4]". Without the attribute
  // the list is [0].
  return FromData<Edges>(Data::ParseYaml(Format("[{0}]", ReplaceAll(numbers, " ", ", ")), source));
}

}  // namespace

Sprite::Sprite(const AssetFile& file) : Sprite(Texture::FromFile(file.Path)) {
  if (m_Texture->IsVector()) m_Border = ReadBorder(m_Texture->Encoded(), file.ShortPath);
}

Sprite::Sprite(std::shared_ptr<Texture> texture) : m_Texture(std::move(texture)) {
  SetName(Require(m_Texture, "a sprite's texture").Name());
}

Vector2 Sprite::Size() const { return Vector2(m_Texture->Width(), m_Texture->Height()); }

}  // namespace engine
