/// Colours that code picks, as six hexadecimal digits.
#pragma once

#include <string>

namespace game {

// Holds the colours as bare digits with no leading '#', in mixed upper and lower case, so compare
// them without regard to case. The quality lookup returns one of these constants as a new string.
struct ColorDefine {
  static constexpr char White[] = "FFFFFF";
  static constexpr char Text_Yellow[] = "FDEA53";
  static constexpr char SkillMaxText[] = "FEEF25";
  static constexpr char CoinLackColor[] = "FF514F";
  static constexpr char CoinEnoughColor[] = "FFEB43";
  static constexpr char TurretLevelTipBG[] = "333333";
  static constexpr char TurretLevelTipText[] = "ffffff";
  static constexpr char ChipCardSliderMax[] = "21EC4B";
  static constexpr char ChipCardSlider[] = "FFEF69";
  static constexpr char HeroQuality1[] = "ffffff";
  static constexpr char HeroQuality2[] = "86bcff";
  static constexpr char HeroQuality3[] = "f586ff";
  static constexpr char HeroQuality4[] = "ffa24f";
  static constexpr char HeroQuality5[] = "ff5959";

  // Quality 3 gives "f586ff". Quality 1 has no case of its own: it shares the default with values
  // out of range, so 0, 1 and 9 all give "ffffff".
  static std::string GetHeroQualityColor(int quality) {
    switch (quality) {
      case 2:
        return HeroQuality2;
      case 3:
        return HeroQuality3;
      case 4:
        return HeroQuality4;
      case 5:
        return HeroQuality5;
      default:
        return HeroQuality1;
    }
  }
};

}  // namespace game
