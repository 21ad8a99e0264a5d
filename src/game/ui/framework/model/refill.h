/// Brings a bindable list in line with its data while keeping the rows, and their objects, that it already has.
#pragma once

#include <functional>

#include "game/ui/framework/model/collection.h"

namespace game::ViewBind {

/// Calls `refresh(row, record)` for each record in turn. A missing row is filled before it is appended, and surplus
/// rows go from the end.
template <class Row, class Records, class Refresh>
void Refill(Collection<Row>& list, const Records& records, Refresh refresh) {
  int count = 0;
  for (const auto& record : records) {
    const std::shared_ptr<Row> existing = list.GetItem(count++);
    const std::shared_ptr<Row> row = existing ? existing : std::make_shared<Row>();
    std::invoke(refresh, *row, record);
    if (!existing) list.Add(row);
  }
  while (list.Count() > count) list.Remove(list.Count() - 1);
}

}  // namespace game::ViewBind
