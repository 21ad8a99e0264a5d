/// One table: its rows in the order of the file, and by Sid.
#pragma once

#include <exception>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "game/config/json_base.h"

namespace game {
namespace detail {

void LogNoRows();
void LogRowFailure(const JsonClass::JsonBase& row, const std::exception& error);
[[noreturn]] void ThrowRepeatedSid();
[[noreturn]] void ThrowNoRow(const std::type_info& record, int sid);

}  // namespace detail

/// Rows are shared by every reader and carry the player's progress; whoever wants one to itself takes `GetInstance`.
template <class T>
class SampleContext {
 public:
  using Row = std::shared_ptr<T>;
  using Rows = std::vector<Row>;

  /// A row that repeats a Sid is in the list only.
  Rows SampleList;
  std::unordered_map<int, Row> SampleMap;
  Rows LoopSampleList;
  std::unordered_map<int, Row> LoopSampleMap;

  /// Null when there is none. An endless table answers a Sid past its end with a copy, the same one each time.
  Row Get(int sid) {
    if (sid <= 0) return nullptr;
    if (const auto row = SampleMap.find(sid); row != SampleMap.end()) return row->second;
    if (const auto copy = LoopSampleMap.find(sid); copy != LoopSampleMap.end()) return copy->second;
    Row copy = GetLoopClone(sid);
    if (copy) AddLoop(copy);
    return copy;
  }

  /// For a row that a rule counts on: throws when there is none.
  T& At(int sid) {
    const Row row = Get(sid);
    if (!row) detail::ThrowNoRow(typeid(T), sid);
    return *row;
  }

  Row GetInstance(int sid) {
    const Row row = Get(sid);
    return row ? row->Clone() : nullptr;
  }

  /// The first row that passes the test, which takes a `T&`; null when none does.
  template <class Test>
  Row Find(Test test) const {
    for (const Row& row : SampleList) {
      if (test(*row)) return row;
    }
    return nullptr;
  }

  /// Makes a loop copy without storing it.
  Row GetLoopClone(int sid) const {
    if (!T::kLoopRange) return nullptr;
    const auto source = SampleMap.find(T::kLoopRange->SourceOf(sid));
    return source == SampleMap.end() ? nullptr : source->second->GetLoopClone(sid);
  }

  void Add(const Row& json) { Store(json, json->Sid, SampleList, SampleMap); }
  void AddLoop(const Row& json) { Store(json, json->LoopSid, LoopSampleList, LoopSampleMap); }

  void Combine(const std::optional<Rows>& other) {
    if (!other) return detail::LogNoRows();
    for (const Row& row : *other) Add(row);
  }

  /// By position; null outside the table.
  Row operator[](int index) const { return index >= 0 && index < Count() ? SampleList[index] : nullptr; }
  int Count() const { return static_cast<int>(SampleList.size()); }
  auto begin() const { return SampleList.begin(); }
  auto end() const { return SampleList.end(); }

 private:
  static void Store(const Row& row, int key, Rows& list, std::unordered_map<int, Row>& map) {
    try {
      row->Init();
      list.push_back(row);
      if (!map.emplace(key, row).second) detail::ThrowRepeatedSid();
    } catch (const std::exception& error) {
      detail::LogRowFailure(*row, error);
    }
  }
};

}  // namespace game
