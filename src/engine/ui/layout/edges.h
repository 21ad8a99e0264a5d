/// Margins and alignment within a rectangle.
#pragma once

#include "engine/reflect/codec.h"

namespace engine {

/// A distance from each side. Written as one number, `[x, y]` or `[left, top, right, bottom]`.
struct Edges {
  Vector2 Min{0};  ///< Left and bottom.
  Vector2 Max{0};  ///< Right and top.

  Vector2 Total() const { return Min + Max; }
  Rect Inside(const Rect& rect) const { return {rect.Min + Min, rect.Max - Max}; }
};

template <>
struct Codec<Edges> {
  static void Read(const Data& data, Edges& edges, const Reader&);
};

enum class Alignment { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// The point that it names, from (0, 0) at the bottom left to (1, 1) at the top right.
constexpr Vector2 PointOf(Alignment alignment) {
  const int index = static_cast<int>(alignment);
  return Vector2(index % 3, 2 - index / 3) / 2.0f;
}

}  // namespace engine
