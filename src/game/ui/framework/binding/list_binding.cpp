/*
 * Mirrors a bindable collection as child rows and carries selection both ways. Bind subscribes to
 * the collection and replays its current items as inserts; later inserts, removals and clears go
 * through the same handlers. With a template beside it, rows are created and destroyed; without
 * one, the rows already placed are given the items' models. A created row is found by the index in
 * its name, so names must be kept in step with the collection.
 */
#include "game/ui/framework/binding/list_binding.h"

#include "engine/assets/template.h"
#include "game/core/assets/resources_loader.h"
#include "game/ui/framework/binding/command_bindings.h"
#include "game/ui/framework/tween/ui_play_tween.h"

namespace game {
namespace {

const Registered<WidListItemTemplate, WidItemsSourceBinding> kTypes;

// Empty for a row whose name is not a number, such as one placed by hand under a descriptive name.
std::optional<int> NumberOf(const SceneObject& row) { return Parse<int>(row.Name()); }

}  // namespace

void WidListItemTemplate::Describe(Type<WidListItemTemplate>& type) {
  type.Field("Template", &WidListItemTemplate::Template);
}

Handle<SceneObject> WidListItemTemplate::Instantiate(std::shared_ptr<ViewBind::Context> itemContext, int index) {
  if (!Template) {
    Log::Info(Owner()->Name());
    return nullptr;
  }
  const Handle<SceneObject> row = engine::Instantiate(*Template, Owner());
  row->SetName(ToText(index));
  row->SetLocalPosition(kZero);
  row->SetLocalRotation(kNoRotation);
  row->SetLocalScale(kOne);
  const Handle<WidItemDataContext> context = row->GetOrAddComponent<WidItemDataContext>();
  // The template may be an inactive object, so the copy is switched on, and this happens before
  // its bindings get their model.
  row->SetActive(true);
  context->SetContext(std::move(itemContext));
  context->Index = index;
  return row;
}

void WidItemsSourceBinding::Describe(Type<WidItemsSourceBinding>& type) {
  type.Base<WidBinding>();
  type.Field("PlaySound", &WidItemsSourceBinding::PlaySound);
}

void WidItemsSourceBinding::Bind() {
  const WidDataContext* context = GetContext(Path);
  _collection = context ? context->FindCollection(Path, this) : nullptr;
  if (!_collection) return;
  _collection->OnItemInsert.Add(this, &WidItemsSourceBinding::OnItemInsert);
  _collection->OnItemRemove.Add(this, &WidItemsSourceBinding::OnItemRemove);
  _collection->OnItemsClear.Add(this, &WidItemsSourceBinding::OnItemsClear);
  _collection->OnSelectionChange.Add(this, &WidItemsSourceBinding::OnCollectionSelectionChange);
  _collection->OnSelectedItemChange.Add(this, &WidItemsSourceBinding::PlayTween);
  // The collection does not announce items it already holds, so they are fed through the insert
  // handler in ascending order, before selection is applied to the rows.
  for (int i = 0; i < _collection->Count(); ++i) OnItemInsert(i, _collection->GetBaseItem(i).get());
  OnCollectionSelectionChange();
}

void WidItemsSourceBinding::Unbind() {
  // The member is cleared first, so handlers that test it do nothing while the binding is being
  // taken apart. Rows are cleared below even when no collection was bound.
  if (ViewBind::CollectionBase* collection = std::exchange(_collection, nullptr)) {
    collection->OnItemInsert.Remove(this, &WidItemsSourceBinding::OnItemInsert);
    collection->OnItemRemove.Remove(this, &WidItemsSourceBinding::OnItemRemove);
    collection->OnItemsClear.Remove(this, &WidItemsSourceBinding::OnItemsClear);
    collection->OnSelectionChange.Remove(this, &WidItemsSourceBinding::OnCollectionSelectionChange);
    collection->OnSelectedItemChange.Remove(this, &WidItemsSourceBinding::PlayTween);
  }
  OnItemsClear();
}

// Shifts the names of rows numbered from or above the given index. With from 1 and by +1, rows 0,
// 1, 2 become 0, 2, 3, which frees the name 1.
void WidItemsSourceBinding::Renumber(int from, int by) {
  for (SceneObject* row : Owner()->Children()) {
    if (const auto number = NumberOf(*row); number && *number >= from) row->SetName(ToText(*number + by));
  }
}

// Creates a row only if there is a template and the item has no object yet. Otherwise the child at
// that position takes over the item, and a position past the last child shows nothing.
void WidItemsSourceBinding::OnItemInsert(int position, ViewBind::Context* item) {
  if (!item) return;
  if (const auto itemTemplate = GetComponent<WidListItemTemplate>(); itemTemplate && !item->itemObject) {
    // Must come before the new row exists, or that row would be renumbered along with the others.
    Renumber(position, +1);
    item->itemObject = itemTemplate->Instantiate(Share(item), position);
    if (item->itemObject) item->ItemObjectInit();
  } else if (position < Owner()->ChildCount()) {
    if (WidItemDataContext* placed = Owner()->Child(position)->GetComponent<WidItemDataContext>()) {
      placed->SetContext(Share(item));
      placed->Index = position;
    }
  }
}

void WidItemsSourceBinding::OnItemRemove(int position) {
  if (!GetComponent<WidListItemTemplate>()) return;
  // Destroyed at once, so that its name is free when the next row takes it: removing 1 from 0, 1,
  // 2 renames 2 to 1.
  if (SceneObject* row = Owner()->FindChild(ToText(position))) row->DestroyNow();
  Renumber(position + 1, -1);
}

void WidItemsSourceBinding::OnItemsClear() {
  if (!GetComponent<WidListItemTemplate>()) return;
  // Walks a copy, because destroying a row changes the container's own list of children.
  for (SceneObject* row : std::vector(Owner()->Children())) row->DestroyNow();
}

void WidItemsSourceBinding::OnSelectionChange(SceneObject* rowObject) {
  // The flag stops a selection handler from starting another selection through this method while
  // SelectItem is still running.
  if (!_collection || _isCollectionSelecting) return;
  if (PlaySound) ResourcesLoader::RentSound(kClickSound);
  if (rowObject->Parent() != Owner()) return;
  _isCollectionSelecting = true;
  // Rows without a number in their name are selected by their place among the siblings.
  Guarded([&] { _collection->SelectItem(NumberOf(*rowObject).value_or(rowObject->SiblingIndex())); });
  _isCollectionSelecting = false;
}

void WidItemsSourceBinding::OnCollectionSelectionChange() {
  if (!_collection) return;
  for (SceneObject* row : std::vector(Owner()->Children())) {
    const std::optional<int> number = NumberOf(*row);
    WidItemDataContext* context = row->GetComponent<WidItemDataContext>();
    if (number && context) context->SetSelected(*number == _collection->SelectedIndex());
  }
}

void WidItemsSourceBinding::PlayTween(ViewBind::Context*, ViewBind::Context* curContext) {
  const auto highlight = GetComponent<PlayTweenOnCollectionChange>();
  if (!highlight || !curContext || !curContext->itemObject) return;
  auto* lockable = dynamic_cast<ViewBind::ILockable*>(curContext);
  // Items that cannot be locked always qualify; a lockable one must report itself unlocked before
  // the highlight moves to it.
  if (!lockable || lockable->CheckFunctionUnlock()) highlight->PlayTween(_collection->SelectedIndex());
}

}  // namespace game
