/*
 * Changes a widget's vertices after its mesh is made: tinting them by height, spreading characters
 * sideways or cutting the mesh short. The two label effects rely on the vertices lying in
 * character order, kQuad to a character. SetColors and the typing timer mark the mesh dirty so
 * that ModifyMesh is applied again.
 */
#include "game/ui/framework/widgets/mesh_effects.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "game/core/messenger.h"

namespace game {
namespace {

const Registered<ColorGradient, TextSpacing, TypeText> kTypes;

constexpr std::size_t kQuad = 4;

}  // namespace

void ColorGradient::Describe(Type<ColorGradient>& type) {
  type.Field("topColor", &ColorGradient::topColor);
  type.Field("bottomColor", &ColorGradient::bottomColor);
}

void ColorGradient::SetColors(Color top, Color bottom) {
  topColor = top;
  bottomColor = bottom;
  MarkMeshDirty();
}

void ColorGradient::ModifyMesh(WidgetMesh& mesh) {
  if (mesh.empty()) return;
  const auto [lowest, highest] = std::ranges::minmax(mesh, {}, [](const WidgetVertex& v) { return v.Position.y; });
  for (WidgetVertex& vertex : mesh) {
    // In a mesh from y 10 to y 30, a vertex at 20 gets 0.5, an even mix of both colours.
    const float height = InverseLerp(lowest.Position.y, highest.Position.y, vertex.Position.y);
    vertex.Tint = Lerp(bottomColor, topColor, height).WithAlpha(vertex.Tint.a);
  }
}

void TextSpacing::Describe(Type<TextSpacing>& type) { type.Field("textSpacing", &TextSpacing::textSpacing); }

void TextSpacing::ModifyMesh(WidgetMesh& mesh) {
  const Label* label = GetComponent<Label>();
  if (!label) return Log::Error("Missing Text component");
  std::size_t vertex = 0;
  float shift = 0;
  for (const char32_t character : DecodeUtf8(label->Text())) {
    // The bound stops the loop at the mesh's end when it holds fewer quads than the text has
    // characters.
    for (const std::size_t end = std::min(vertex + kQuad, mesh.size()); vertex < end; ++vertex) {
      mesh[vertex].Position.x += shift;
    }
    shift = character == U'\n' ? 0 : shift + textSpacing;
  }
}

int TypeText::CharacterCount() const { return static_cast<int>(DecodeUtf8(GetComponent<Label>()->Text()).size()); }

void TypeText::OnStart() { isStartShow = true; }

void TypeText::OnUpdate() {
  if (!isStartShow) return;
  // A localised text arrives only once its label has started, so the pace is taken from the text as it stands.
  constexpr float kWholeText = 4.5f * 0.7f;  // Seconds.
  const int count = CharacterCount();
  // The whole text takes about 3.15 seconds, so 63 characters get 0.05 each. An empty text must
  // not reach the division.
  m_TimeSpace = count > 0 ? kWholeText / static_cast<float>(count) : 0;
  if (Time::Now() - m_TimeCount <= m_TimeSpace) return;
  m_TimeCount = Time::Now();
  MarkMeshDirty();
  // Tested before m_Num moves, so the end comes one step after the last character: with 3
  // characters, the fourth step broadcasts.
  isStartShow = m_Num < count;
  m_Num = std::min(m_Num + 1, count);
  if (!isStartShow) Messenger::Broadcast(EGameEvent::E_OpenTypeFinish);
}

void TypeText::ModifyMesh(WidgetMesh& mesh) { mesh.resize(std::min(mesh.size(), kQuad * m_Num)); }

}  // namespace game
