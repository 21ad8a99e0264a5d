/// Effects that rewrite a graphic's mesh. A label's has one quad for each character.
#pragma once

#include "engine/ui/graphic.h"
#include "game/core/prelude.h"

namespace game {

/// From the mesh's lowest vertex to its highest. Alpha stays as the graphic made it.
class ColorGradient : public MeshEffect {
 public:
  Color topColor;
  Color bottomColor{0, 0, 0};

  static void Describe(Type<ColorGradient>& type);
  void SetColors(Color top, Color bottom);
  void ModifyMesh(WidgetMesh& mesh) override;
};

/// Moves the k-th character of each line right by k times the spacing.
class TextSpacing : public MeshEffect {
 public:
  float textSpacing = 1;

  static void Describe(Type<TextSpacing>& type);
  void ModifyMesh(WidgetMesh& mesh) override;
};

/// Reveals its label a character at a time, once, and then announces E_OpenTypeFinish.
class TypeText : public MeshEffect {
 public:
  void ModifyMesh(WidgetMesh& mesh) override;

 private:
  void OnCreated() override { m_TimeCount = Time::Now(); }
  void OnStart() override;
  void OnUpdate() override;
  int CharacterCount() const;

  int m_Num = 0;
  double m_TimeCount = 0;
  bool isStartShow = false;
  float m_TimeSpace = 0;
};

}  // namespace game
