/*
 * Reads one, two or four numbers by wrapping each side's index around the list: with [x, y], sides
 * 0 and 2 take x, 1 and 3 take y.
 */
#include "engine/ui/layout/edges.h"

namespace engine {

void Codec<Edges>::Read(const Data& data, Edges& edges, const Reader&) {
  const std::vector<Data> numbers = data.IsList() ? data.Items() : std::vector{data};
  if (numbers.size() != 1 && numbers.size() != 2 && numbers.size() != 4) {
    data.Fail("expected one number, [x, y] or [left, top, right, bottom]");
  }
  const auto side = [&](std::size_t index) { return numbers[index % numbers.size()].AsFloat(); };
  edges = {.Min = {side(0), side(3)}, .Max = {side(2), side(1)}};
}

}  // namespace engine
