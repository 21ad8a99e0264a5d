/*
 * Runs the grid of talents and the paid draw that raises one of them by a level. OnClickUpgrade
 * leaves out the finished talents, takes the points and picks the winner by weight; the view then
 * flashes rows for show, and TalentUp applies the level at the end. The draw is bracketed by two
 * E_TalentLock events that the skill tab answers by toggling, so they must stay paired. UpButton
 * is off from the start of a draw until OnClickUpClose. TalentUpNum, kept here and in the player,
 * sets the price of the next draw.
 */
#include "game/ui/screens/progression/skills/talent.h"

#include "engine/base/random.h"
#include "engine/ui/controls/button.h"
#include "game/app/analytics/events.h"
#include "game/config/common_manager.h"
#include "game/config/records.h"
#include "game/config/talent_buff.h"
#include "game/core/color_define.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/core/text/text_define.h"
#include "game/player/awards/pending_grant.h"
#include "game/player/player.h"
#include "game/player/services/mission_manager.h"
#include "game/ui/framework/binding/picture_bindings.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

const Registered<TalentBaseListItem, TalentView, TalentControl> kTypes;

/// Each line of the grid is one quality.
constexpr int kTalentsPerLine = 4;

/// What the talent gives `add` levels above its present one.
std::string BonusText(const JsonClass::Talent& talent, int add) {
  return Localization::Format(talent.TipName,
                              ToolKit::ConvertToK(TalentBuff::GetShowAddPercent(talent.TalentType, add)));
}

Color CostColor(bool isAffordable) {
  Color color;
  WidColorBinding::HexToColor(isAffordable ? "#A6F3F0" : "#FF5A5A", color);
  return color;
}

// Expects LevelUp to have run already: the present level is reported as the new one and one less
// as the old, so a talent now at 3 is recorded as going from 2 to 3.
void RecordLevelUp(const TalentBaseListItem& row) {
  constexpr std::array kQualities{"白", "蓝", "紫"};
  // Index 5 gives 5 / 4 = 1, the second quality. Index 13 gives 3, which is past the end and is
  // held at 2, the last.
  const char* quality = kQualities[std::min<std::size_t>(row.Index / kTalentsPerLine, kQualities.size() - 1)];
  const int level = row.Talent->CurrentLevel;
  RecordEvent(PropsLevelUpEvent(PropsType::Talent, row.Index, Localization::Get(row.Talent->Name), level - 1, level,
                                quality, "1"));
}

// The row is dark for as long as it was lit, so one flash takes twice the given seconds. It is
// held by value because a coroutine copies its parameters into its frame, which keeps the row
// alive across the waits.
Routine Flash(std::shared_ptr<TalentBaseListItem> row, float seconds) {
  row->FlashVisibleProperty = true;
  co_await Seconds(seconds);
  row->FlashVisibleProperty = false;
  co_await Seconds(seconds);
}

}  // namespace

void TalentBaseListItem::Describe(Type<TalentBaseListItem>& type) {
  type.Field("TalentNameProperty", &TalentBaseListItem::TalentNameProperty);
  type.Field("TalentLevelProperty", &TalentBaseListItem::TalentLevelProperty);
  type.Field("IconPathProperty", &TalentBaseListItem::IconPathProperty);
  type.Field("BgPathProperty", &TalentBaseListItem::BgPathProperty);
  type.Field("UnlockProperty", &TalentBaseListItem::UnlockProperty);
  type.Field("FlashVisibleProperty", &TalentBaseListItem::FlashVisibleProperty);
  type.Field("FlashFadeProperty", &TalentBaseListItem::FlashFadeProperty);
}

bool TalentBaseListItem::IsMax() const { return Talent->CurrentLevel >= Talent->MaxLevel; }

void TalentBaseListItem::ShowIcon() {
  IconPathProperty = Talent->Path;
  TalentNameProperty = Localization::Get(Talent->Name);
  BgPathProperty = Talent->BgPath;
  // A talent at level 0 keeps its locked look and gets no level text. UnlockProperty is not set
  // back to false here.
  if (Talent->CurrentLevel <= 0) return;
  UnlockProperty = true;
  TalentLevelProperty = IsMax() ? "MAX" : ToText(Talent->CurrentLevel);
}

void TalentView::Describe(Type<TalentView>& type) {
  type.Base<UIBaseView>();
  type.Field("UpButton", &TalentView::UpButton);
  type.Field("Pos", &TalentView::Pos);
  type.Field("Tip", &TalentView::Tip);
  type.Field("Up", &TalentView::Up);
}

// The candidates must not be empty, and final is an index into them, not into the whole grid.
void TalentView::RandomFlashBegin(TalentRows candidates, int final) {
  // Stays off until OnClickUpClose, so the button cannot pay for a second draw while this one
  // runs.
  UpButton->Interactable = false;
  Messenger::Broadcast(EGameEvent::E_TalentLock);
  // A task outlasts deactivation: the points are paid, and only its end unlocks the tabs.
  StartTask(this, RandomFlash(std::move(candidates), final));
}

Routine TalentView::RandomFlash(TalentRows candidates, int final) {
  // With these values the show takes about 7 x 0.2 = 1.4 seconds of random flashes, then 2 x 0.08
  // = 0.16 seconds on the winner.
  constexpr int kRandomNum = 7;
  constexpr int kFlashNum = 2;
  constexpr float kDeltaFlashTime = 0.1f;
  constexpr float kFinalFlashTime = kDeltaFlashTime * 0.4f;
  // Quitting in the middle of the flashes settles it too.
  PendingGrant levelUp([&] { ViewModel()->TalentUp(candidates, final); });
  // Only for show: the winner is already settled, and the same row may light up more than once.
  // The index holds only if Range leaves out its upper bound for integers.
  for (int step = 0; step < kRandomNum; ++step) {
    co_await Flash(candidates[Random::Range(0, static_cast<int>(candidates.size()))], kDeltaFlashTime);
  }
  for (int step = 0; step < kFlashNum; ++step) co_await Flash(candidates[final], kFinalFlashTime);
  // The normal end of the draw. The lambda refers to the coroutine's own copies of the parameters,
  // which outlive levelUp, so the grant can still read them when the frame is torn down early.
  levelUp.Grant();
}

TalentControl::TalentControl(TalentView* view)
    : ControlOf(view),
      TalentsNum(SampleFactory::TalentSampleFactory.Count()),
      TalentUpNum(Player::Instance()->TalentUpNum) {
  for (int index = 0; index < TalentsNum; ++index) {
    // Talents are numbered from 1 and rows from 0. A missing number leaves a gap in Index: without
    // talent 3, the row of talent 4 still has Index 3 though it is third in the list, so its line
    // in the grid stays right.
    if (const auto talent = SampleFactory::TalentSampleFactory.Get(index + 1)) {
      TalentBaseList.Add(std::make_shared<TalentBaseListItem>(index, talent));
    } else {
      Log::Warning("There is no talent {0}", index + 1);
    }
  }
  TalentBaseList.OnSelectionChange.Add(this, &TalentControl::OnTalentBaseListSelectChange);
  TitleProperty = Localization::Get("talent_name");
  IstructionProperty = Localization::Get("talent_istruction");
  UpgradeProperty = Localization::Get("Upgrade");
  CloseTalentProperty = Localization::Get("Tip_CloseAnyAreaToClose");
  // GetValue copies the text; the two properties stay separate.
  UpQuitProperty = CloseTalentProperty.GetValue();
  UpTitleProperty = Localization::Get("talent_get");
}

void TalentControl::Describe(Type<TalentControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("TalentBaseList", &TalentControl::TalentBaseList);
  type.Field("UpVisibleProperty", &TalentControl::UpVisibleProperty);
  type.Field("TipVisibleProperty", &TalentControl::TipVisibleProperty);
  type.Field("CurrentUpCountProperty", &TalentControl::CurrentUpCountProperty);
  type.Field("UpQuitProperty", &TalentControl::UpQuitProperty);
  type.Field("UpTipProperty", &TalentControl::UpTipProperty);
  type.Field("UpLevelProperty", &TalentControl::UpLevelProperty);
  type.Field("UpIconProperty", &TalentControl::UpIconProperty);
  type.Field("UpNameProperty", &TalentControl::UpNameProperty);
  type.Field("UpTitleProperty", &TalentControl::UpTitleProperty);
  type.Field("TalentNameProperty", &TalentControl::TalentNameProperty);
  type.Field("TipCurProperty", &TalentControl::TipCurProperty);
  type.Field("TipNextProperty", &TalentControl::TipNextProperty);
  type.Field("IconPathProperty", &TalentControl::IconPathProperty);
  type.Field("TalentLevelProperty", &TalentControl::TalentLevelProperty);
  type.Field("CloseTalentProperty", &TalentControl::CloseTalentProperty);
  type.Field("TitleProperty", &TalentControl::TitleProperty);
  type.Field("IstructionProperty", &TalentControl::IstructionProperty);
  type.Field("UpgradeProperty", &TalentControl::UpgradeProperty);
  type.Field("DiamondProperty", &TalentControl::DiamondProperty);
  type.Field("TalentPointProperty", &TalentControl::TalentPointProperty);
  type.Field("TalentCountNeedProperty", &TalentControl::TalentCountNeedProperty);
  type.Field("TalentCountNeedColorProperty", &TalentControl::TalentCountNeedColorProperty);
  type.Method("OnClickUpgrade", &TalentControl::OnClickUpgrade);
  type.Method("OnClickUpClose", &TalentControl::OnClickUpClose);
  type.Method("OnClickTipClose", &TalentControl::OnClickTipClose);
}

void TalentControl::Show(ShowParameter parameter) {
  RefreshView();
  UIBaseControl::Show(std::move(parameter));
}

// The price depends on how many draws have been won so far, not on the talent. RefreshView and
// OnClickUpClose take a cost of 0 to mean that no further draw is on offer.
int TalentControl::NextCost() const {
  return GeneralManager::GetManager<CommonManager>()->GetTalentCountCost(TalentUpNum);
}

void TalentControl::RefreshView() {
  for (const auto& row : TalentBaseList.Items()) row->ShowIcon();
  const Player& player = *Player::Instance();
  const int cost = NextCost();
  TalentCountNeedProperty = cost != 0 ? ToText(cost) : Localization::Get("Upgrade_Ban");
  // Turns the button off but does not turn it on again. TalentUp also ends in RefreshView, while
  // the result is still on display, and enabling the button is left to OnClickUpClose.
  if (cost == 0) m_View->UpButton->Interactable = false;
  // A cost of 0 counts as affordable even with no points, so the ban text gets the normal colour.
  TalentCountNeedColorProperty = CostColor(player.TalentPoint >= cost);
  DiamondProperty = ToolKit::ConvertToK(ToZVInt(player.Diamond()));
  TalentPointProperty = ToolKit::ConvertToK(ToZVInt(player.TalentPoint));
  CurrentUpCountProperty = Localization::Format("talent_CurUpNum", std::string(ColorDefine::Text_Yellow), TalentUpNum);
}

void TalentControl::OnClickUpgrade() {
  TalentRows candidates = TalentBaseList.Items();
  std::erase_if(candidates, std::mem_fn(&TalentBaseListItem::IsMax));
  // Tested before any points are taken. It also guarantees GetFinalTalent at least one candidate.
  if (candidates.empty()) return UIManager::Instance()->PopWarningView(TextDefine::LevelMax);
  // Asked first, because the player counts even a refused spending towards the tasks.
  Player& player = *Player::Instance();
  if (player.TalentPoint < NextCost()) return UIManager::Instance()->PopWarningView("Tip_TalentPointEnough");
  // Passes a change and not a new total: a cost of 5 is handed over as -5. NextCost gives the same
  // figure as in the test above, as TalentUpNum rises only in TalentUp.
  player.SetTalentPoint(-NextCost());

  float total = 0;
  for (const auto& row : candidates) total += row->Talent->CurWeight();
  // The winner is fixed before the animation starts. This has to come before the candidates are
  // moved into the view, and the index counts within the filtered rows.
  const int final = GetFinalTalent(candidates, Random::Range(0.0f, total));
  m_View->RandomFlashBegin(std::move(candidates), final);
  Messenger::Broadcast(EGameEvent::E_RefreshBottomRedPoint);
}

// Walks the running sum of the weights until it reaches the roll. With weights 1, 2, 1 and a roll
// of 2.5 the sums are 1 and then 3, so index 1 wins. The last row is returned without a test,
// which catches a roll that rounding has left above the sum; a single candidate wins straight
// away.
int TalentControl::GetFinalTalent(const TalentRows& candidates, float roll) {
  const int last = static_cast<int>(candidates.size()) - 1;
  float sum = 0;
  for (int index = 0; index < last; ++index) {
    sum += candidates[index]->Talent->CurWeight();
    if (sum >= roll) return index;
  }
  return last;
}

void TalentControl::TalentUp(const TalentRows& candidates, int final) {
  TalentBaseListItem& row = *candidates[final];
  // If the row is already at its top level nothing is raised, but the refresh and the closing
  // E_TalentLock below still run, or the skill tag would stay locked.
  if (!row.IsMax()) {
    row.UnlockProperty = true;
    // Must come before LevelUp, because ShowUpView reads the old level and adds 1. Afterwards, a
    // talent going from 0 to 1 would be announced as an upgrade to 2.
    ShowUpView(row);
    row.Talent->LevelUp();
    // The reports and the record come after LevelUp, as they give the level just reached.
    MissionManager::Report(MissionTargetType::TalentReachLevel, row.Talent->Sid, row.Talent->CurrentLevel);
    MissionManager::Report(MissionTargetType::TalentUpgrade, 1);
    RecordLevelUp(row);
    // Both counts rise together: NextCost reads the one here, and the player's is what the
    // constructor starts from. RefreshView follows, so it shows the next price.
    Player::Instance()->TalentUpNum = ++TalentUpNum;
    Player::Instance()->SavePlayerData(false);
  }
  RefreshView();
  Messenger::Broadcast(EGameEvent::E_TalentLock);
}

void TalentControl::ShowUpView(const TalentBaseListItem& row) {
  const JsonClass::Talent& talent = *row.Talent;
  UpVisibleProperty = true;
  m_View->Up->GetComponent<UIPlayTween>()->Play(true);
  // Level 0 here means the talent has just been won for the first time; from level 1 on it is an
  // upgrade.
  UpTitleProperty = Localization::Get(talent.CurrentLevel == 0 ? "talent_get" : "Upgrade_Succeed");
  UpNameProperty = row.TalentNameProperty.GetValue();
  UpIconProperty = row.IconPathProperty.GetValue();
  UpLevelProperty = talent.CurrentLevel + 1;
  UpTipProperty = BonusText(talent, 1);
  Messenger::Broadcast(EGameEvent::E_TalentUpgraded);
}

void TalentControl::OnClickUpClose() {
  UpVisibleProperty = false;
  // The button comes back only once the result has been closed, and not at all if there is no
  // further price.
  m_View->UpButton->Interactable = NextCost() != 0;
  Messenger::Broadcast(EGameEvent::E_FightPowerChange);
}

void TalentControl::OnTalentBaseListSelectChange() {
  const std::shared_ptr<TalentBaseListItem> row = TalentBaseList.SelectedItem();
  if (!row) return;
  // A shown bonus of zero is taken to mean a talent not yet gained, which gets a warning instead
  // of a tip.
  if (TalentBuff::GetShowAddPercent(row->Talent->TalentType) == ZVInt::Zero)
    return UIManager::Instance()->PopWarningView("Locked");
  ShowTalentTip(*row);
}

void TalentControl::ShowTalentTip(const TalentBaseListItem& row) {
  TipVisibleProperty = true;  // First, as nothing can be placed under an object of scale 0.
  const int line = row.Index / kTalentsPerLine;
  if (line < std::ssize(m_View->Pos)) {
    m_View->Tip->SetPosition(m_View->Pos[line]->Position());
  } else {
    Log::Warning("The talent tip has no anchor for line {0}", line);
  }
  const JsonClass::Talent& talent = *row.Talent;
  TalentNameProperty = row.TalentNameProperty.GetValue();
  TalentLevelProperty = talent.CurrentLevel;
  IconPathProperty = row.IconPathProperty.GetValue();
  // Adding 0 levels gives the present bonus and adding 1 the next, which is left out at the top
  // level.
  TipCurProperty = Localization::Get("CurrentEffect") + ":" + BonusText(talent, 0);
  TipNextProperty = row.IsMax() ? Localization::Get(TextDefine::LevelMax)
                                : Localization::Get("NextEffect") + ":" + BonusText(talent, 1);
}

}  // namespace game
