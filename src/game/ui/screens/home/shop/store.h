/// The shop tab: the boxes, the goods, and the count-down to new goods.
#pragma once

#include "game/ui/screens/home/shop/store_items.h"

namespace game {

class StoreControl;
class UIPlayTween;

/// It stays active behind other tabs, so that its loops keep the shop's badge true.
class StoreView : public ViewOf<StoreView, StoreControl> {
 public:
  Handle<UIPlayTween> UIShowPlayTween;
  /// The placed rows, one for each kind of box.
  std::vector<Handle<SceneObject>> ItemObjList;

  static void Describe(Type<StoreView>& type);

  void StartBoxLoop() { Start(RefreshBox()); }
  void RestartCountDown();

 private:
  void OnCreated() override;
  Routine RefreshBox();
  Routine RefreshCountDown();

  RoutineHandle m_CountDown;
};

class StoreControl : public ControlOf<StoreView> {
 public:
  Collection<StoreBoxItem> BoxList;
  Collection<StoreGoodsItem> GoodsList;
  Property<int> DiamondProperty;
  Property<std::string> GoodsCountDownProperty;

  using ControlOf::ControlOf;
  static void Describe(Type<StoreControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;
  void AddListener() override;
  void RemoveListener() override;
  void Refresh();
  /// Counts one second down, and restocks the goods when none is left.
  int CountDownSecends();
  void SetCountDownSecends(int seconds) { m_CountDownSecends = seconds; }
  void ToRefreshGoods();
  void OnClickClose();

 private:
  void RefreshBox();
  void InitBoxList();
  void RefreshGoods();
  void RefreshCountDownSecends();
  /// False when there is no goods row to go by.
  bool MeasureCountDown();

  bool m_Initialized = false;
  int m_CountDownSecends = 0;
};

}  // namespace game
