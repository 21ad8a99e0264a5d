/*
 * Formats an attribute's value and its gain as short texts for one row. The ZVInt and float
 * overloads of Refresh both end in ShowTexts, and the one with a name key sets the name first.
 */
#include "game/ui/screens/progression/attribute_info.h"

#include "game/core/text/localization.h"

namespace game {
namespace {

const Registered<AttributeInfo> kTypes;

}  // namespace

AttributeInfo::AttributeInfo(const std::string& nameKey, float value, float gain) { Refresh(nameKey, value, gain); }

void AttributeInfo::Describe(Type<AttributeInfo>& type) {
  type.Field("NameProperty", &AttributeInfo::NameProperty);
  type.Field("CurretValueProperty", &AttributeInfo::CurretValueProperty);
  type.Field("LevelUpAddValueProperty", &AttributeInfo::LevelUpAddValueProperty);
  type.Field("ShowUpAddValueProperty", &AttributeInfo::ShowUpAddValueProperty);
}

void AttributeInfo::Refresh(ZVInt value, ZVInt gain) {
  // The sign is tested on the number, because ShowTexts receives only formatted text.
  ShowTexts(ToolKit::ConvertToK(value), ToolKit::ConvertToK(gain), gain > ZVInt::Zero);
}

void AttributeInfo::Refresh(float value, float gain) {
  ShowTexts(ToolKit::ConvertToK(value), ToolKit::ConvertToK(gain), gain > 0);
}

void AttributeInfo::Refresh(const std::string& nameKey, float value, float gain) {
  NameProperty = Localization::Get(nameKey);
  // Two float arguments select the float overload, so this does not call itself.
  Refresh(value, gain);
}

void AttributeInfo::ShowTexts(std::string value, const std::string& gain, bool hasGain) {
  CurretValueProperty = std::move(value);
  // The text is written even without a gain; ShowUpAddValueProperty tells whether there is one to
  // show.
  LevelUpAddValueProperty = "+" + gain;
  ShowUpAddValueProperty = hasGain;
}

}  // namespace game
