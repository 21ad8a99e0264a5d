/// Bindable lists: the view model of any repeated widget, with an optional selection.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "game/ui/framework/model/context.h"

namespace game::ViewBind {

/// An item that can be locked, as the buttons of the bottom bar are.
class ILockable {
 public:
  virtual bool CheckFunctionUnlock() = 0;

 protected:
  ~ILockable() = default;
};

/// Insertions, removals and clearings are announced BEFORE they happen. An insertion or a move leaves the selected
/// index as it is, and selecting announces even an unchanged selection.
class CollectionBase : public Context {
 public:
  CallbackList<void(int position, Context* insertedItem)> OnItemInsert;
  CallbackList<void(int position)> OnItemRemove;
  CallbackList<void()> OnItemsClear;
  CallbackList<void()> OnSelectionChange;
  CallbackList<void(int oldPosition, int newPosition)> OnItemsReorder;
  /// `lastSelectedItem` is the last unlocked ILockable that was selected, and null in any other list.
  CallbackList<void(Context* lastSelectedItem, Context* selectedItem)> OnSelectedItemChange;

  static void Describe(Type<CollectionBase>& type);

  /// As of the last completed change.
  int Count() const { return ItemsCountProperty; }
  int ItemsCount() const { return ItemsCountProperty; }
  bool HasItems() const { return HasItemsProperty; }
  /// -1 for none.
  int SelectedIndex() const { return SelectedIndexProperty; }
  bool HasSelection() const { return HasSelectionProperty; }
  bool FirstItemSelected() const { return FirstItemSelectedProperty; }
  bool LastItemSelected() const { return LastItemSelectedProperty; }

  /// Null outside the list.
  std::shared_ptr<Context> GetBaseItem(int index) const;
  const std::vector<std::shared_ptr<Context>>& BaseItems() const { return _items; }

  /// An index outside the list clears the selection.
  void SelectItem(int index);
  /// These ignore an index outside the list.
  void Remove(int index);
  void MoveItem(int from, int to);
  void Clear();

  /// The slot through which a path names an index. Throws for a negative one.
  VariableContextBase& GetItemPlaceholder(int collectionItemIndex);
  void AddBindingDependency(IBinding* binding) override { _dependencies.Add(binding); }

 protected:
  explicit CollectionBase(bool autoSelect) : _autoSelect(autoSelect) {}
  void InsertItem(int position, std::shared_ptr<Context> item);
  void RemoveItem(const Context* item);

  VariableContext<Context> SelectedItemViewBindVariableContext;

 private:
  int Size() const { return static_cast<int>(_items.size()); }
  bool Holds(int index) const { return index >= 0 && index < Size(); }
  void SetSelectedItem(int index, std::shared_ptr<Context> item);
  void UpdateSelectionFlags();
  void UpdateAuxProperties();
  void UpdatePlaceholders();

  bool _autoSelect;
  ReadonlyProperty<int> SelectedIndexProperty{-1};
  ReadonlyProperty<int> ItemsCountProperty;
  ReadonlyProperty<bool> HasItemsProperty;
  ReadonlyProperty<bool> HasSelectionProperty;
  ReadonlyProperty<bool> FirstItemSelectedProperty;
  ReadonlyProperty<bool> LastItemSelectedProperty;
  std::shared_ptr<Context> lastSelectedItem;
  std::map<int, VariableContext<Context>> _indexedPlaceholders;
  std::vector<std::shared_ptr<Context>> _items;
  BindingDependencies _dependencies;
};

/// A member of its view model, published like any field.
template <class T>
class Collection : public CollectionBase {
 public:
  using Content = T;

  /// With `autoSelect`, the first item of an empty list is selected, and a removal selects the nearest item left.
  explicit Collection(bool autoSelect = false) : CollectionBase(autoSelect) {}

  void Add(std::shared_ptr<T> item) { InsertItem(-1, std::move(item)); }
  /// A position outside the list appends.
  void Insert(int position, std::shared_ptr<T> item) { InsertItem(position, std::move(item)); }
  using CollectionBase::Remove;
  void Remove(const std::shared_ptr<T>& item) { RemoveItem(item.get()); }

  /// Null outside the list.
  std::shared_ptr<T> GetItem(int index) const { return std::static_pointer_cast<T>(GetBaseItem(index)); }
  std::shared_ptr<T> SelectedItem() const {
    return std::static_pointer_cast<T>(SelectedItemViewBindVariableContext.Value());
  }
  /// A copy, so the list may change during a walk over it.
  std::vector<std::shared_ptr<T>> Items() const {
    std::vector<std::shared_ptr<T>> items;
    for (const auto& item : BaseItems()) items.push_back(std::static_pointer_cast<T>(item));
    return items;
  }
};

}  // namespace game::ViewBind
