/// Keeps a container's children in step with a bindable list: one row for each item, named by its index.
#pragma once

#include "game/ui/framework/binding/binding.h"
#include "game/ui/framework/model/collection.h"

namespace game {

/// Beside the list binding. Without one, the list only re-binds the rows that the container already has.
class WidListItemTemplate : public Component {
 public:
  /// `{template: Name}`, or an inactive object outside the container.
  Handle<SceneObject> Template;

  static void Describe(Type<WidListItemTemplate>& type);
  /// A new last child of the container, bound to the item; null without a template.
  Handle<SceneObject> Instantiate(std::shared_ptr<ViewBind::Context> itemContext, int index);
};

/// Clearing destroys every child of the container, at once.
class WidItemsSourceBinding : public WidBinding {
 public:
  bool PlaySound = false;

  static void Describe(Type<WidItemsSourceBinding>& type);
  std::vector<Reference> References() const override { return {{Path, Leaf::List}}; }

  /// Selects a tapped row in the list.
  void OnSelectionChange(SceneObject* rowObject);

 private:
  void Bind() override;
  void Unbind() override;
  void OnItemInsert(int position, ViewBind::Context* item);
  void OnItemRemove(int position);
  void OnItemsClear();
  void OnCollectionSelectionChange();
  void PlayTween(ViewBind::Context* lastContext, ViewBind::Context* curContext);
  void Renumber(int from, int by);

  Handle<ViewBind::CollectionBase> _collection;
  bool _isCollectionSelecting = false;
};

}  // namespace game
