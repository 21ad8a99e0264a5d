/// A map that is walked in the order of insertion.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/text.h"

namespace engine {

/// Writing to a present key keeps its place. Inserting and erasing invalidate iterators and references.
template <class Key, class Value>
class OrderedMap {
 public:
  using Entry = std::pair<Key, Value>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const Entry& entry : entries) Set(entry.first, entry.second);
  }

  /// Null when the key is absent.
  const Value* Find(const Key& key) const {
    const auto place = m_Places.find(key);
    return place == m_Places.end() ? nullptr : &m_Entries[place->second].second;
  }
  Value* Find(const Key& key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }
  bool Contains(const Key& key) const { return m_Places.contains(key); }
  Value ValueOr(const Key& key, Value fallback = {}) const {
    const Value* value = Find(key);
    return value ? *value : fallback;
  }

  /// Throws when the key is absent.
  const Value& At(const Key& key) const {
    if (const Value* value = Find(key)) return *value;
    throw std::out_of_range(Format("The key {0} is not in the map", key));
  }
  Value& At(const Key& key) { return const_cast<Value&>(std::as_const(*this).At(key)); }

  /// False, and no change, when the key is present.
  bool TryAdd(const Key& key, Value value) {
    if (!m_Places.emplace(key, m_Entries.size()).second) return false;
    m_Entries.emplace_back(key, std::move(value));
    return true;
  }
  /// Throws when the key is present.
  void Add(const Key& key, Value value) {
    if (!TryAdd(key, std::move(value))) throw std::invalid_argument(Format("The key {0} is already in the map", key));
  }
  Value& GetOrAdd(const Key& key) {
    if (Value* value = Find(key)) return *value;
    TryAdd(key, Value());
    return m_Entries.back().second;
  }
  void Set(const Key& key, Value value) { GetOrAdd(key) = std::move(value); }

  bool Remove(const Key& key) {
    const auto removed = m_Places.extract(key);
    if (!removed) return false;
    m_Entries.erase(m_Entries.begin() + removed.mapped());
    for (std::size_t i = removed.mapped(); i < m_Entries.size(); ++i) m_Places[m_Entries[i].first] = i;
    return true;
  }

  void clear() {
    m_Places.clear();
    m_Entries.clear();
  }
  std::size_t size() const { return m_Entries.size(); }
  bool empty() const { return m_Entries.empty(); }
  auto begin() { return m_Entries.begin(); }
  auto end() { return m_Entries.end(); }
  auto begin() const { return m_Entries.begin(); }
  auto end() const { return m_Entries.end(); }
  bool operator==(const OrderedMap& other) const { return m_Entries == other.m_Entries; }

 private:
  std::vector<Entry> m_Entries;
  std::unordered_map<Key, std::size_t> m_Places;
};

}  // namespace engine
