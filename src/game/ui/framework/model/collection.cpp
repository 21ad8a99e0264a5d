/*
 * Keeps a list of contexts together with the properties that describe it: count, selection, flags
 * and placeholders tied to fixed indices. Insertions, removals and moves change _items and then
 * call UpdateAuxProperties, so the properties match the list by the time an automatic selection
 * follows. Selections pass through SetSelectedItem, which updates properties and flags, re-binds
 * the dependencies and only then notifies.
 */
#include "game/ui/framework/model/collection.h"

#include <algorithm>

namespace game::ViewBind {

void CollectionBase::Describe(Type<CollectionBase>& type) {
  type.Field("SelectedIndexProperty", &CollectionBase::SelectedIndexProperty);
  type.Field("SelectedItemViewBindVariableContext", &CollectionBase::SelectedItemViewBindVariableContext);
  type.Field("ItemsCountProperty", &CollectionBase::ItemsCountProperty);
  type.Field("HasItemsProperty", &CollectionBase::HasItemsProperty);
  type.Field("HasSelectionProperty", &CollectionBase::HasSelectionProperty);
  type.Field("FirstItemSelectedProperty", &CollectionBase::FirstItemSelectedProperty);
  type.Field("LastItemSelectedProperty", &CollectionBase::LastItemSelectedProperty);
  type.Property("Count", &CollectionBase::Count);
}

std::shared_ptr<Context> CollectionBase::GetBaseItem(int index) const { return Holds(index) ? _items[index] : nullptr; }

void CollectionBase::InsertItem(int position, std::shared_ptr<Context> item) {
  if (!item) return Log::Error("A missing item cannot be inserted into a list");
  // A position outside the list means append: -1 with 3 items becomes 3.
  if (!Holds(position)) position = Size();
  OnItemInsert(position, item.get());
  // OnItemInsert may have shortened the list, so the position is limited once more.
  _items.insert(_items.begin() + std::min(position, Size()), std::move(item));
  UpdateAuxProperties();
  if (_autoSelect && Size() == 1) SelectItem(0);
}

void CollectionBase::Remove(int index) {
  if (!Holds(index)) return;
  // Keeps the item alive while listeners run and the list lets go of it.
  const std::shared_ptr<Context> removed = _items[index];
  OnItemRemove(index);
  // Checked again because OnItemRemove may have changed the list.
  if (Holds(index)) _items.erase(_items.begin() + index);
  UpdateAuxProperties();
  if (_autoSelect && Size() > 0) {
    // Removing the last of three items while index 2 is selected selects index 1; with nothing
    // selected it selects 0.
    SelectItem(Clamp(SelectedIndex(), 0, Size() - 1));
  } else if (SelectedIndex() >= 0) {
    // The same index may now hold the next item, and one past the end turns into no selection.
    SelectItem(SelectedIndex());
  }
}

void CollectionBase::RemoveItem(const Context* item) {
  // An unknown item gives Size() as its index, which the next check turns down.
  const auto index = static_cast<int>(std::ranges::find(_items, item, &std::shared_ptr<Context>::get) - _items.begin());
  if (!Holds(index)) return;
  // Deselected beforehand, so that Remove does not pass the selection to the neighbour at that
  // index; with _autoSelect it picks index 0 instead.
  if (item == SelectedItemViewBindVariableContext.BaseValue()) SelectItem(-1);
  Remove(index);
}

void CollectionBase::Clear() {
  OnItemsClear();
  SelectItem(-1);
  _items.clear();
  UpdateAuxProperties();
}

void CollectionBase::MoveItem(int from, int to) {
  if (!Holds(from) || !Holds(to) || from == to) return;
  std::shared_ptr<Context> item = std::move(_items[from]);
  _items.erase(_items.begin() + from);
  // The target counts in the list without the item: moving 0 to 2 in A, B, C gives B, C, A.
  _items.insert(_items.begin() + to, std::move(item));
  UpdateAuxProperties();
  OnItemsReorder(from, to);
}

void CollectionBase::SelectItem(int index) { SetSelectedItem(Holds(index) ? index : -1, GetBaseItem(index)); }

void CollectionBase::SetSelectedItem(int index, std::shared_ptr<Context> item) {
  SelectedIndexProperty.InternalSetValue(index);
  SelectedItemViewBindVariableContext.SetValue(item);
  UpdateSelectionFlags();
  _dependencies.Rebind();
  OnSelectionChange();

  // A listener may have selected something else by now.
  const std::shared_ptr<Context> selected = SelectedItemViewBindVariableContext.Value();
  if (selected != lastSelectedItem) OnSelectedItemChange(lastSelectedItem.get(), selected.get());
  auto* lockable = dynamic_cast<ILockable*>(item.get());
  // Moves on only to an ILockable item whose check passes. After another selection, an empty one
  // included, the next OnSelectedItemChange still gets the former item as its first argument.
  if (lockable && lockable->CheckFunctionUnlock()) lastSelectedItem = item;
}

void CollectionBase::UpdateSelectionFlags() {
  HasSelectionProperty.InternalSetValue(SelectedIndex() >= 0);
  FirstItemSelectedProperty.InternalSetValue(Size() > 0 && SelectedIndex() == 0);
  // Without the size check an empty list would report its last item as selected, because both
  // sides are -1.
  LastItemSelectedProperty.InternalSetValue(Size() > 0 && SelectedIndex() == Size() - 1);
}

void CollectionBase::UpdateAuxProperties() {
  ItemsCountProperty.InternalSetValue(Size());
  HasItemsProperty.InternalSetValue(Size() > 0);
  UpdateSelectionFlags();
  UpdatePlaceholders();
}

void CollectionBase::UpdatePlaceholders() {
  // A re-bind may add placeholders; a std::map's walk survives that, and none is ever removed.
  for (auto& [index, placeholder] : _indexedPlaceholders) placeholder.SetValue(GetBaseItem(index));
}

VariableContextBase& CollectionBase::GetItemPlaceholder(int collectionItemIndex) {
  if (collectionItemIndex < 0) throw std::out_of_range(Format("A list has no index {0}", collectionItemIndex));
  // An index past the end is allowed and gives null until an item arrives there. Later calls
  // return the same placeholder, and a std::map keeps the reference valid as others are added.
  return _indexedPlaceholders.try_emplace(collectionItemIndex, GetBaseItem(collectionItemIndex)).first->second;
}

}  // namespace game::ViewBind
