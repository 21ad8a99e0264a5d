/// The paths of the list rows that a gesture may point at.
#include "game/tutorial/guide_behaviour.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/main_screen.h"
#include "game/ui/screens/progression/heroes/hero_edit.h"
#include "game/ui/screens/progression/skills/skill_edit.h"

namespace game {
namespace {

/// Null under a pop-up.
const MainScreenControl* CurrentMainScreen() {
  return dynamic_cast<MainScreenControl*>(UIManager::Instance()->CurrentUIControl.get());
}

template <class Tab>
Tab* TabOf(const MainScreenControl* screen, BottomButtonType type) {
  // A missing screen, a missing sub view and a control of another class all end as null, so
  // callers need a single test.
  const UIBaseView* view = screen ? screen->GetSubView(type) : nullptr;
  return view ? dynamic_cast<Tab*>(view->Control.get()) : nullptr;
}

std::string PathOrEmpty(const SceneObject* object) { return object ? GuideBehaviour::GetPath(*object) : ""; }

}  // namespace

std::string GuideBehaviour::GetPath(const SceneObject& object) {
  std::string path = "/" + object.Name();
  // An "Item" in a "Grid" under "UI2D" gives "UI2D/Grid/Item", without a leading slash. The walk
  // stops at the nearest "UI2D".
  for (const SceneObject* ancestor = object.Parent(); ancestor; ancestor = ancestor->Parent()) {
    if (ancestor->Name() == "UI2D") return ancestor->Name() + path;
    path = "/" + ancestor->Name() + path;
  }
  // Reached when no ancestor is called "UI2D": the path then runs from the topmost one and keeps
  // its leading slash.
  return path;
}

std::string GuideBehaviour::FindSkillButton(const std::shared_ptr<JsonClass::Skill>& skill) {
  const MainScreenControl* screen = CurrentMainScreen();
  auto* tab = TabOf<SkillEditControl>(screen, BottomButtonType::SkillEdit);
  // The tab can exist while another one is shown, so it must also be the current one. A tab that
  // was found proves that `screen` is not null.
  if (!skill || !tab || !screen->CheckCurrentSubView(BottomButtonType::SkillEdit)) return "";
  return PathOrEmpty(tab->FindSkillItemObj(skill));
}

std::string GuideBehaviour::FindHeroButton(const std::shared_ptr<JsonClass::Hero>& hero) {
  auto* tab = TabOf<HeroEditControl>(CurrentMainScreen(), BottomButtonType::HeroDevelopment);
  // Here the tab only has to exist; it is not checked for being the current one.
  return hero && tab ? PathOrEmpty(tab->FindHeroTrans(hero)) : "";
}

}  // namespace game
