/// The assets that the tables name.
#include <set>

#include "engine/assets/assets.h"
#include "game/config/records.h"
#include "game/config/table_check.h"
#include "game/core/prelude.h"
#include "game/core/tool_kit.h"

namespace game {
namespace {

using namespace JsonClass;
using Names = std::vector<std::string>;

/// Reports each missing asset once, at the first row that names it. An empty name is no asset.
class AssetCheck {
 public:
  // Borrowed from the table. It must be set before any check runs, because Report reads the row's
  // type and Sid through it.
  const JsonBase* Row = nullptr;
  std::vector<std::string> Problems;

  void Templates(const Names& names) { Need("templates", names); }
  void Sprites(const Names& names) { Need("sprites", names); }

  void Need(std::string_view kind, const Names& names) {
    for (const std::string& name : names) {
      if (!name.empty() && !Assets::Find(kind, name)) Report(Format("no '{0}' among the {1}", name, kind));
    }
  }

  void Screen(const std::string& viewModel) {
    // A view model is a class, not an asset, so it is looked up among the registered types.
    if (!viewModel.empty() && !TypeInfo::Find(viewModel)) Report(Format("no view model '{0}'", viewModel));
  }

  /// Asks a copy, because gathering the names also readies a record for battle.
  template <class T>
  void BattleAssets(const T& row) {
    Names names;
    row.Clone()->GetLoadRes(names);
    Templates(names);
  }

 private:
  void Report(const std::string& problem) {
    // The key is the text without the row, so two rows that name the same absent sprite give one
    // line. The same name absent from both the sprites and the templates gives two.
    if (!m_Reported.insert(problem).second) return;
    // `typeid` looks at the object behind the base pointer, so the line names the real record,
    // such as Turret.
    Problems.push_back(Format("{0} {1}: {2}", ShortTypeName(typeid(*Row)), Row->Sid, problem));
  }

  std::set<std::string> m_Reported;
};

// For the tables that name no asset.
void Check(const JsonBase&, AssetCheck&) {}

// Takes the fighters that have no overload of their own, such as Monster and PlayerBase. The
// compiler prefers the nearest base class, so this one wins over the empty check for JsonBase.
void Check(const Fightable& unit, AssetCheck& check) { check.BattleAssets(unit); }

void Check(const Turret& turret, AssetCheck& check) {
  // Just one overload runs for a row, so the more specific ones must ask for the battle assets
  // themselves.
  check.BattleAssets(turret);
  check.Sprites({turret.Icon, turret.GetTypeIcon()});
}

void Check(const Hero& hero, AssetCheck& check) {
  check.BattleAssets(hero);
  check.Sprites({hero.Icon, hero.Image, hero.GetTypeIcon()});
}

void Check(const Skill& skill, AssetCheck& check) {
  check.BattleAssets(skill);
  // The icon is looked up for named skills alone; one without a name may carry an icon that does
  // not exist.
  if (!skill.Name.empty()) check.Sprites({skill.Icon});
}

void Check(const Weapon& weapon, AssetCheck& check) { check.BattleAssets(weapon); }

void Check(const BattleEffect& effect, AssetCheck& check) {
  // A path such as "0" asks for the overlay alone.
  if (ToolKit::StringContainAlphabet(effect.Path)) check.Templates({effect.Path});
  // Sounds are looked up among the templates, like the effects themselves.
  check.Templates({effect.ReleaserPath, effect.Sound, effect.Sound2});
}

void Check(const Star& star, AssetCheck& check) { check.Sprites({star.Icon}); }

void Check(const Handbook& page, AssetCheck& check) {
  check.Sprites({page.Icon});
  check.Templates({page.ModelName});
}

void Check(const Chapter& chapter, AssetCheck& check) {
  check.Sprites({chapter.Icon});
  check.Templates({chapter.BGM});
  check.Need("scenes", {chapter.Scene});
}

void Check(const BaseSkin& skin, AssetCheck& check) {
  check.Sprites({skin.IconPath});
  check.Templates(
      {skin.Path, skin.PathFirst, skin.PathSecond, skin.DeathPrefab1, skin.DeathPrefab2, skin.DeathPrefab3});
  // The column is a material, unlike the skin's other paths, which are templates, and its icon,
  // which is a sprite.
  check.Need("materials", {skin.ColumnPath});
}

void Check(const Awards& award, AssetCheck& check) { check.Sprites({award.Path, award.GetCardBG()}); }

void Check(const Chip& chip, AssetCheck& check) { check.Sprites({chip.Path}); }

void Check(const Box& box, AssetCheck& check) { check.Sprites({box.Path}); }

void Check(const Talent& talent, AssetCheck& check) { check.Sprites({talent.Path, talent.BgPath}); }

void Check(const Activity& event, AssetCheck& check) { check.Sprites({event.PreActivityIcon, event.ActivityIcon}); }

void Check(const FunctionPreview& preview, AssetCheck& check) { check.Sprites({preview.Icon}); }

void Check(const Mission& mission, AssetCheck& check) {
  check.Sprites({mission.CardBg});
  check.Screen(mission.GoTo);
}

// A row named "Shop" asks for the class "ShopControl". The suffix makes the name non-empty in any
// case, so a row without a name is checked as well.
void Check(const PopView& screen, AssetCheck& check) { check.Screen(screen.Name + "Control"); }

}  // namespace

std::vector<std::string> CheckTableAssets() {
  AssetCheck check;
  SampleFactory::ForEachTable([&](const auto& table) {
    // Walks the list in file order, which also holds rows with a repeated Sid that a lookup by Sid
    // would not reach. Loop copies are kept in a list of their own and are not visited.
    for (const auto& row : table) {
      check.Row = row.get();
      Check(*row, check);
    }
  });
  return check.Problems;
}

}  // namespace game
