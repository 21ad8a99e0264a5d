/// A row that shows an attribute's value and what the next step would add to it.
#pragma once

#include "game/core/zv_int.h"
#include "game/ui/framework/screen.h"

namespace game {

class AttributeInfo : public ViewBind::Context {
 public:
  /// Whether the row's object is active.
  bool Enable = true;
  Property<std::string> NameProperty;
  Property<std::string> CurretValueProperty;
  Property<std::string> LevelUpAddValueProperty;
  Property<bool> ShowUpAddValueProperty;

  explicit AttributeInfo(const std::string& nameKey, float value = 0, float gain = 0);
  static void Describe(Type<AttributeInfo>& type);

  void Refresh(ZVInt value, ZVInt gain);
  void Refresh(float value, float gain);
  void Refresh(const std::string& nameKey, float value, float gain);
  void ItemObjectInit() override { itemObject->SetActive(Enable); }

 private:
  void ShowTexts(std::string value, const std::string& gain, bool hasGain);
};

}  // namespace game
