/// How a unit files its skills and its buffs.
#pragma once

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

namespace game {

/// One list for each exact class, in the order in which the classes came. A list stays where it is for good, so one
/// that is being walked by index survives whatever its entries do to the unit.
template <class T>
class ListsByClass {
 public:
  using List = std::vector<std::shared_ptr<T>>;

  /// Null for a class that was never filed.
  const List* Find(std::type_index type) const {
    for (const Entry& entry : m_Entries) {
      if (entry.Class == type) return entry.Items.get();
    }
    return nullptr;
  }
  List* Find(std::type_index type) { return const_cast<List*>(std::as_const(*this).Find(type)); }
  List& GetOrAdd(std::type_index type) {
    if (List* list = Find(type)) return *list;
    return *m_Entries.emplace_back(Entry{type, std::make_unique<List>()}).Items;
  }
  void Remove(const std::shared_ptr<T>& item) {
    if (List* list = Find(typeid(*item))) std::erase(*list, item);
  }

  std::size_t size() const { return m_Entries.size(); }
  List& operator[](std::size_t index) { return *m_Entries[index].Items; }
  const List& operator[](std::size_t index) const { return *m_Entries[index].Items; }

  /// Empties every list, and answers what they held.
  List TakeAll() {
    List all;
    for (Entry& entry : m_Entries) {
      all.insert(all.end(), entry.Items->begin(), entry.Items->end());
      entry.Items->clear();
    }
    return all;
  }

 private:
  struct Entry {
    std::type_index Class;
    std::unique_ptr<List> Items;
  };

  std::vector<Entry> m_Entries;
};

}  // namespace game
