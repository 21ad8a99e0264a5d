/// The enabled components of one kind, as a system keeps them.
#pragma once

#include <algorithm>
#include <vector>

namespace engine {

/// Ordered by addition. Entries may come and go during a walk: those added are visited, those removed are not.
template <class T>
class LiveList {
 public:
  void Add(T* item) { m_Items.push_back(item); }

  void Remove(T* item) {
    const auto place = std::find(m_Items.rbegin(), m_Items.rend(), item);
    if (place == m_Items.rend()) return;
    if (m_Walks == 0) {
      m_Items.erase(std::next(place).base());
    } else {
      *place = nullptr;
      m_HasHoles = true;
    }
  }

  template <class Visit>
  void ForEach(Visit&& visit) {
    const Walk walk(*this);
    for (std::size_t i = 0; i < m_Items.size(); ++i) {
      if (T* item = m_Items[i]) visit(*item);
    }
  }

  bool IsEmpty() const { return m_Items.empty(); }

 private:
  struct Walk {
    explicit Walk(LiveList& list) : List(list) { ++List.m_Walks; }
    ~Walk() {
      if (--List.m_Walks > 0 || !List.m_HasHoles) return;
      std::erase(List.m_Items, nullptr);
      List.m_HasHoles = false;
    }
    LiveList& List;
  };

  std::vector<T*> m_Items;
  int m_Walks = 0;
  bool m_HasHoles = false;
};

}  // namespace engine
