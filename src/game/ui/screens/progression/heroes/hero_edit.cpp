/*
 * Builds the hero tab as a list within a list: Refresh refills one row for each entry of
 * kHeroTypes, and each row refills its cards from HeroManager. Clicking a card of an unlocked hero
 * opens its detail page, which broadcasts E_RefreshHeroView on hiding and so brings the tab up to
 * date. E_PlayerExpChange takes a lighter path that leaves rows and cards alone. The two Find
 * methods search the cards as last filled, so they depend on an earlier Refresh.
 */
#include "game/ui/screens/progression/heroes/hero_edit.h"

#include <algorithm>

#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/resource_define.h"
#include "game/core/text/localization.h"
#include "game/core/text/text_define.h"
#include "game/player/services/hero_manager.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/progression/heroes/hero_detail.h"
#include "game/ui/screens/progression/heroes/hero_type_addition.h"
#include "game/ui/screens/progression/upgrade_marks.h"
#include "game/ui/screens/view_motions.h"

namespace game {
namespace {

const Registered<HeroListItem, HeroTypeListItem, HeroEditView, HeroEditControl> kTypes;

// This is the order of the rows. FindHeroTrans turns a hero's Type number straight into a scroll
// position, so the order here has to agree with the numeric order of the types.
constexpr std::array kHeroTypes{HeroType::Infantry, HeroType::Armor, HeroType::Aircraft};
// Besides counting rows, this is the total in the heroes-in-use text and the base of the scroll
// steps in FindHeroTrans.
constexpr int kHeroTypeCount = kHeroTypes.size();
constexpr int kHeroPartsSid = 30001;

HeroManager& Heroes() { return *GeneralManager::GetManager<HeroManager>(); }

}  // namespace

void HeroListItem::Describe(Type<HeroListItem>& type) {
  type.Field("RedPointTypeProperty", &HeroListItem::RedPointTypeProperty);
  type.Field("IsUnlockedProperty", &HeroListItem::IsUnlockedProperty);
  type.Field("IsUsedProperty", &HeroListItem::IsUsedProperty);
  type.Field("BgSpriteProperty", &HeroListItem::BgSpriteProperty);
  type.Field("HeroIconProperty", &HeroListItem::HeroIconProperty);
  type.Field("StarLevelProperty", &HeroListItem::StarLevelProperty);
  type.Field("NameProperty", &HeroListItem::NameProperty);
  type.Field("StarLevelProgressValueProperty", &HeroListItem::StarLevelProgressValueProperty);
  type.Field("StarLevelProgressProperty", &HeroListItem::StarLevelProgressProperty);
  type.Field("TypeIconProperty", &HeroListItem::TypeIconProperty);
  type.Field("FillColorProperty", &HeroListItem::FillColorProperty);
  type.Field("UnOpenProperty", &HeroListItem::UnOpenProperty);
  type.Method("OnClickItem", &HeroListItem::OnClickItem);
}

// The hero must not be null, as it is read at once. The card keeps the pointer for later clicks
// and for the searches by FindHeroTrans and FindHeroCanStarUp.
void HeroListItem::Refresh(const std::shared_ptr<JsonClass::Hero>& hero) {
  Hero = hero;
  UnOpenProperty = !hero->IsOpen;
  IsUnlockedProperty = hero->IsUnlocked();
  IsUsedProperty = hero->IsUsed;
  BgSpriteProperty = ResourceDefine::GetHeroBgSprite(hero->Quality);
  HeroIconProperty = hero->Icon;
  TypeIconProperty = hero->GetTypeIcon();
  NameProperty = Localization::Get(hero->Name);
  if (const auto star = hero->Star()) {
    StarLevelProperty = ToText(star->StarLevel);
    StarLevelProgressProperty = star->UpgradeProgressText();
    StarLevelProgressValueProperty = star->UpgradeProgressValue();
  }
  // Takes the progress back from the property, so it has to follow the star block above.
  FillColorProperty = ChipBarColor(StarLevelProgressValueProperty);
  // A locked hero shows no mark, even if it is new or could star up.
  RedPointTypeProperty = hero->IsUnlocked() ? RedPointOf(hero->CanStarUp(), hero->IsNew) : RedPointOf(false);
}

void HeroListItem::OnClickItem() {
  // Only unlocked heroes have a detail page to open; for the others the click ends with a warning.
  if (!Hero->IsUnlocked()) return UIManager::Instance()->PopWarningView("Tip_HeroIsLocked");
  UIManager::Instance()->Enter<HeroDetailControl>(std::make_shared<UIHeroDetailShowParameter>(Hero));
}

void HeroTypeListItem::Describe(Type<HeroTypeListItem>& type) {
  type.Field("IsUnlockedProperty", &HeroTypeListItem::IsUnlockedProperty);
  type.Field("IsUsedProperty", &HeroTypeListItem::IsUsedProperty);
  type.Field("TypeIconProperty", &HeroTypeListItem::TypeIconProperty);
  type.Field("BgColorProperty", &HeroTypeListItem::BgColorProperty);
  type.Field("HeroImageProperty", &HeroTypeListItem::HeroImageProperty);
  type.Field("StarProgressTextProperty", &HeroTypeListItem::StarProgressTextProperty);
  type.Field("LockedTextProperty", &HeroTypeListItem::LockedTextProperty);
  type.Field("TypeUnlockSituationProperty", &HeroTypeListItem::TypeUnlockSituationProperty);
  type.Field("HeroList", &HeroTypeListItem::HeroList);
  type.Method("OnClickAddition", &HeroTypeListItem::OnClickAddition);
}

// Fills the row from the manager's heroes of this type. With 3 of 8 unlocked, the heading is the
// type's name followed by (3/8).
void HeroTypeListItem::Refresh(HeroType type) {
  m_Type = type;
  const std::vector<HeroManager::HeroPtr> heroes = Heroes().HeroDic.ValueOr(type);
  const std::string typeName = TextDefine::GetHeroTypeText(static_cast<int>(type));
  const int unlocked = static_cast<int>(std::ranges::count_if(heroes, &JsonClass::Hero::IsUnlocked));
  TypeUnlockSituationProperty = Format("{0}({1}/{2})", typeName, unlocked, static_cast<int>(heroes.size()));
  // A type without heroes still gets its (0/0) heading, but the rest of the row is left untouched.
  if (heroes.empty()) return;

  IsUnlockedProperty = unlocked > 0;
  TypeIconProperty = ResourceDefine::GetHeroTypeIcon(type);
  LockedTextProperty = unlocked > 0 ? "" : Localization::Format("Hero_Type_Locked", typeName);
  Refill(HeroList, heroes, &HeroListItem::Refresh);
  // A type may have no hero in use; the pointer is then null and the row is drawn as unused.
  ShowHeroInUse(Heroes().CurrentHeroDic.ValueOr(type).get());
}

// The pointer is used during the call and not kept. For null, the row takes the colour of quality
// 0 and leaves the image and the progress text as they were, with IsUsedProperty false.
void HeroTypeListItem::ShowHeroInUse(const JsonClass::Hero* hero) {
  IsUsedProperty = hero != nullptr;
  BgColorProperty = ColorDefine::GetHeroQualityColor(hero ? hero->Quality : 0);
  if (!hero) return;
  if (const auto star = hero->Star()) StarProgressTextProperty = star->UpgradeProgressText();
  HeroImageProperty = hero->Image;
}

void HeroTypeListItem::OnClickAddition() {
  UIManager::Instance()->Enter<HeroTypeAdditionControl>(std::make_shared<UIHeroTypeAdditionShowParameter>(m_Type));
}

void HeroEditView::Describe(Type<HeroEditView>& type) {
  type.Base<UIBaseView>();
  type.Field("Viewport", &HeroEditView::Viewport);
  type.Field("Content", &HeroEditView::Content);
}

void HeroEditView::OnCreated() {
  // Set before the base class runs its own creation step, so the tween is already in place there.
  // Show and Hide of the control play it without checking for null.
  UIShowPlayTween = RestTab(*this);
  UIBaseView::OnCreated();
}

void HeroEditView::ScrollTo(float share) {
  // Rows added in this frame have no height yet.
  Layout::RebuildNow(Content->Owner());
  // The part of the list that does not fit. Content 2000 high in a viewport of 800 hides 1200, so
  // a share of 0.5 moves it by 600. A list shorter than the viewport gives 0 and stays at the top
  // whatever the share.
  const float hidden = std::max(0.0f, Content->Size().y - Viewport->Size().y);
  Content->SetAnchoredPosition({Content->AnchoredPosition().x, hidden * share});
}

void HeroEditControl::Describe(Type<HeroEditControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("HeroLevelTipLifeProperty", &HeroEditControl::HeroLevelTipLifeProperty);
  type.Field("HeroLevelTipAtkProperty", &HeroEditControl::HeroLevelTipAtkProperty);
  type.Field("HeroTypeList", &HeroEditControl::HeroTypeList);
  type.Field("LevelProperty", &HeroEditControl::LevelProperty);
  type.Field("CoinProperty", &HeroEditControl::CoinProperty);
  type.Field("PartProperty", &HeroEditControl::PartProperty);
  type.Field("CostColorProperty", &HeroEditControl::CostColorProperty);
  type.Field("UpgradeCostProperty", &HeroEditControl::UpgradeCostProperty);
  type.Field("CurrentUsedProperty", &HeroEditControl::CurrentUsedProperty);
  type.Field("UpgradeInteractbleProperty", &HeroEditControl::UpgradeInteractbleProperty);
  type.Field("IsMaxProperty", &HeroEditControl::IsMaxProperty);
  type.Field("RedPointTypeProperty", &HeroEditControl::RedPointTypeProperty);
  type.Method("OnClickUpgrade", &HeroEditControl::OnClickUpgrade);
}

// The rows are filled before ScrollTo, which measures the content's height, and the scroll returns
// the list to the top on each opening. The base class comes last and takes the parameter by move,
// so nothing after it may use the parameter.
void HeroEditControl::Show(ShowParameter parameter) {
  Refresh();
  m_View->UIShowPlayTween->Play(true);
  m_View->ScrollTo(0);
  UIBaseControl::Show(std::move(parameter));
}

void HeroEditControl::Hide() {
  UIBaseControl::Hide();
  m_View->UIShowPlayTween->Play(false);
}

// The experience message needs only the parts, cost and maximum redrawn, while the other one
// rebuilds the whole tab. Each pairing of message and handler has to be repeated in
// RemoveListener.
void HeroEditControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_PlayerExpChange, this, &HeroEditControl::PlayerExpChange);
  Messenger::AddListener(EGameEvent::E_RefreshHeroView, this, &HeroEditControl::Refresh);
}

void HeroEditControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_PlayerExpChange, this, &HeroEditControl::PlayerExpChange);
  Messenger::RemoveListener(EGameEvent::E_RefreshHeroView, this, &HeroEditControl::Refresh);
}

void HeroEditControl::Refresh() {
  const HeroManager& heroes = Heroes();
  LevelProperty = heroes.Level;
  int used = 0;
  for (const auto& [type, hero] : heroes.CurrentHeroDic) {
    // An entry can be null or hold a hero that is not in use, so the size of the dictionary would
    // be the wrong count. Two heroes in use pass 2 and 3 to the text.
    if (hero && hero->IsUsed) ++used;
  }
  CurrentUsedProperty = Localization::Format("CurrentHeroCount", used, kHeroTypeCount);
  RefreshHero();
  // Called directly as well as by message, because opening the tab or levelling up must also bring
  // the parts and the cost up to date.
  PlayerExpChange();
  HeroLevelTipAtkProperty = Localization::Format("Hero_AttackAdd", ToolKit::ConvertToK(heroes.AtkAdd));
  HeroLevelTipLifeProperty = Localization::Format("Hero_LifeAdd", ToolKit::ConvertToK(heroes.LifeAdd));
}

void HeroEditControl::RefreshHero() { Refill(HeroTypeList, kHeroTypes, &HeroTypeListItem::Refresh); }

void HeroEditControl::PlayerExpChange() {
  // The parts are a row of the awards table, and the player's owned count of it is the balance
  // shown. If the table lacks the row, the text keeps its last value.
  if (const auto parts = SampleFactory::AwardsSampleFactory.Get(kHeroPartsSid)) {
    PartProperty = ToText(parts->PlayerOwnCount());
  }
  UpgradeCostProperty = ToolKit::ConvertToK(Heroes().CurrentUpgradeCost());
  IsMaxProperty = Heroes().LevelIsMax();
  Heroes().RefreshBottomRedPoint();
}

void HeroEditControl::OnClickUpgrade() {
  // A refused upgrade redraws nothing. A successful one refreshes the whole tab, as the level and
  // its attack and life bonuses appear there too.
  if (Heroes().Upgrade()) Refresh();
}

// Flattens the rows in display order, so the first match in a search is the topmost one. The
// result is a fresh list of shared pointers and does not follow later refills.
std::vector<std::shared_ptr<HeroListItem>> HeroEditControl::Cards() const {
  std::vector<std::shared_ptr<HeroListItem>> cards;
  for (const auto& row : HeroTypeList.Items()) std::ranges::copy(row->HeroList.Items(), std::back_inserter(cards));
  return cards;
}

Handle<SceneObject> HeroEditControl::FindHeroTrans(const std::shared_ptr<JsonClass::Hero>& hero) {
  if (!hero) return nullptr;
  Handle<SceneObject> button;
  for (const auto& card : Cards()) {
    // Cards are matched by pointer, not by id, so the hero must be the very object that the
    // manager handed to the card. A card without a scene object is passed over.
    if (card->Hero == hero && card->itemObject) button = card->itemObject->FindChild("HeroEditBg");
  }
  if (hero->Type >= 0 && hero->Type < kHeroTypeCount) {
    // With three types, Type 0 scrolls to 0, 1 to 0.5 and 2 to 1. Dividing by one less than the
    // count puts the last row at the end, and the cast prevents an integer division that would
    // turn 0.5 into 0. A Type outside the range leaves the scroll position alone.
    m_View->ScrollTo(static_cast<float>(hero->Type) / (kHeroTypeCount - 1));
  }
  return button;
}

Handle<SceneObject> HeroEditControl::FindHeroCanStarUp() const {
  for (const auto& card : Cards()) {
    // Gives the card's own object, not its HeroEditBg child as FindHeroTrans does, and does not
    // scroll to it.
    if (card->Hero->CanStarUp()) return card->itemObject;
  }
  return nullptr;
}

}  // namespace game
