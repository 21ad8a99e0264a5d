/*
 * Runs each pattern over the displayed text and uses the resulting character indices both to tint
 * the label's quads and to test a tap against character boxes. Matches are worked out anew for
 * each mesh and each tap, so they follow the text.
 */
#include "engine/ui/link_label.h"

#include <regex>

namespace engine {
namespace {

const Registered<LinkLabel> kTypes;

constexpr std::size_t kQuadCorners = 4;

}  // namespace

void LinkLabel::AddLink(std::string pattern, Color color, Callback<void()> onTap) {
  m_Links.push_back({std::move(pattern), color, std::move(onTap)});
  MarkMeshDirty();
}

void LinkLabel::OnPointerClick(const PointerEvent& event) {
  const Vector2 point = Transform().ScreenToLocal(event.Position);
  // Where links overlap, the one added first takes the tap, and its callback ends the search.
  for (const Link& link : m_Links) {
    for (std::size_t index : CharactersOf(link)) {
      if (CharacterBox(index).Contains(point)) return link.OnTap();
    }
  }
}

void LinkLabel::PopulateMesh(WidgetMesh& mesh) {
  // The label's quads must exist before they are tinted: character 3 owns vertices 12 to 15.
  Label::PopulateMesh(mesh);
  for (const Link& link : m_Links) {
    for (std::size_t index : CharactersOf(link)) {
      for (std::size_t corner = 0; corner < kQuadCorners; ++corner) mesh[index * kQuadCorners + corner].Tint = link.Tint;
    }
  }
}

std::vector<std::size_t> LinkLabel::CharactersOf(const Link& link) {
  const std::string text = DisplayedText();
  const std::regex pattern(link.Pattern);
  // Regex offsets count bytes but boxes count characters: after "é", byte 2 is character 1.
  const auto characterAt = [&](std::size_t byte) { return DecodeUtf8(text.substr(0, byte)).size(); };
  std::vector<std::size_t> characters;
  for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end; ++match) {
    const std::size_t last = characterAt(match->position() + match->length());
    for (std::size_t index = characterAt(match->position()); index < last; ++index) characters.push_back(index);
  }
  return characters;
}

}  // namespace engine
