/*
 * Runs the championship pop-up, whose page follows the local player's state. The player and the
 * ranking are held by ServerExchangeManager; the control reads them when it is shown and again on
 * the refresh events, and sends names to the server over HTTP. For a player who takes part, the
 * rows are refilled, each row splits its reward text into award items, and the view scrolls to the
 * player's own row. A later change of name borrows the page for the first name without touching
 * the player's state.
 */
#include "game/ui/screens/home/championship.h"

#include "engine/platform/digest.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/layout/layout.h"
#include "game/app/online/http_client.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/battle/scene/battle_scene_behaviour.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/text/localization.h"
#include "game/core/tool_kit.h"
#include "game/player/awards/award_base.h"
#include "game/player/user_request.h"
#include "game/ui/framework/dialog.h"
#include "game/ui/framework/model/refill.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/home/chip_look.h"

namespace game {
namespace {

const Registered<ChampionshipView, ChampionshipControl, ChampionListItem, ChampRankBaseItem> kTypes;

// Four rows and a quarter stay in sight above the player's own, unless the list ends sooner.
constexpr float kRowsAboveOwn = 4.25f;

// This price is for display, as SendWithName does not pass it on. A missing row gives 0.
int RenamePrice() {
  const auto row = SampleFactory::GlobalSampleFactory.Get(JsonClass::Global::kRenamePrice);
  return row ? row->IntValue : 0;
}

}  // namespace

ChampRankBaseItem::ChampRankBaseItem(std::string_view piece) {
  const std::vector<int> numbers = ToolKit::SplitStringToIntArray(piece);
  // The item is still added to the row's list by the caller, with its properties unset.
  if (numbers.size() != 2) return;
  const AwardBase award(numbers[0], numbers[1]);
  AwardProperty = award.CountStr;
  AwardIconProperty = award.IconPath;
  TypeProperty = static_cast<int>(award.Type);
  NotHeroProperty = award.Type == AwardType::HeroChip;
  if (award.Type == AwardType::SkillChip) SkillBgProperty = SkillColorOfChip(award.Sid).value_or("");
}

void ChampRankBaseItem::Describe(Type<ChampRankBaseItem>& type) {
  type.Field("AwardProperty", &ChampRankBaseItem::AwardProperty);
  type.Field("AwardIconProperty", &ChampRankBaseItem::AwardIconProperty);
  type.Field("TypeProperty", &ChampRankBaseItem::TypeProperty);
  type.Field("NotHeroProperty", &ChampRankBaseItem::NotHeroProperty);
  type.Field("SkillBgProperty", &ChampRankBaseItem::SkillBgProperty);
}

void ChampionListItem::Describe(Type<ChampionListItem>& type) {
  type.Field("IsSelfProperty", &ChampionListItem::IsSelfProperty);
  type.Field("LevelNumsProperty", &ChampionListItem::LevelNumsProperty);
  type.Field("PlayerNameProperty", &ChampionListItem::PlayerNameProperty);
  type.Field("PlayerRankProperty", &ChampionListItem::PlayerRankProperty);
  type.Field("AwardList", &ChampionListItem::AwardList);
}

void ChampionListItem::Refresh(const ChampMember& member) {
  LevelNumsProperty = member.PassLevelNum;
  PlayerNameProperty = member.UserName;
  PlayerRankProperty = member.Rank;
  IsSelfProperty = member.UserId == ServerExchangeManager::Instance()->LocalPlayer->UserId;
  // The row may have held another member, whose awards would otherwise stay in front of the new
  // ones.
  AwardList.Clear();
  // A reward of "11,2;12,1" makes two items: sid 11 with a count of 2, and sid 12 with a count of
  // 1.
  for (const std::string& piece : Split(member.Reward, ';')) AwardList.Add(std::make_shared<ChampRankBaseItem>(piece));
}

void ChampionshipView::Describe(Type<ChampionshipView>& type) {
  type.Base<UIBaseView>();
  type.Field("Input", &ChampionshipView::Input);
  type.Field("ScrollRect", &ChampionshipView::ScrollRect);
}

void ChampionshipView::CenterOnItem(int index) {
  // The rows may just have been refilled, and the sizes read for the position would still be the
  // old ones without a rebuild.
  Layout::RebuildNow(ScrollRect->Content->Owner());
  ScrollRect->SetVerticalPosition(GetScrollViewNormalizedPosition(index, true, -kRowsAboveOwn));
}

// Divides the height of a row and its gap by the distance that the content can travel. With
// `inverse`, 1 is the top of the list. Rows of 90 with gaps of 10, a content of 1990 and a
// viewport of 490 give a travel of 1500 and a share of 1/15; index 10 with an offset of -4.25 is
// then 1 - 5.75 / 15, about 0.62. Index 2 would come to 1.15 and is clamped to 1.
float ChampionshipView::GetScrollViewNormalizedPosition(int index, bool inverse, float indexOffset) const {
  const SceneObject& content = *ScrollRect->Content->Owner();
  const Handle<ColumnLayout> column = content.GetComponent<ColumnLayout>();
  RectTransform* firstRow = nullptr;
  if (content.ChildCount() > 0) firstRow = content.Child(0)->GetComponent<RectTransform>();
  // With nothing to measure or no vertical scrolling, the answer is the start of the list in the
  // chosen direction.
  if (!firstRow || !column || !ScrollRect->Vertical) return inverse ? 1 : 0;

  const float travel = ScrollRect->Content->Size().y - ScrollRect->Viewport().Size().y;
  // Content that fits the viewport cannot scroll, and a travel of zero must not reach the division
  // below.
  if (travel <= 0) return 1;
  const float rowShare = (firstRow->Size().y + column->Spacing) / travel;
  return Clamp01(inverse ? 1 - (index + indexOffset) * rowShare : (index - indexOffset) * rowShare);
}

// The pointer is taken once, so the control sees later changes to the player only when they are
// made in this same object.
ChampionshipControl::ChampionshipControl(ChampionshipView* view)
    : ControlOf(view), ChampPlayer(ServerExchangeManager::Instance()->LocalPlayer) {}

void ChampionshipControl::Describe(Type<ChampionshipControl>& type) {
  type.Base<UIBaseControl>();
  type.Field("ChampionList", &ChampionshipControl::ChampionList);
  type.Field("NameCostProperty", &ChampionshipControl::NameCostProperty);
  type.Field("RemainTimeProperty", &ChampionshipControl::RemainTimeProperty);
  type.Field("PlayerStateProperty", &ChampionshipControl::PlayerStateProperty);
  type.Field("NotFreeProperty", &ChampionshipControl::NotFreeProperty);
  type.Method("ToSignChampion", &ChampionshipControl::ToSignChampion);
  type.Method("ToChangeName", &ChampionshipControl::ToChangeName);
  type.Method("OnClickClose", &ChampionshipControl::OnClickClose);
}

void ChampionshipControl::Show(ShowParameter parameter) {
  UIBaseControl::Show(parameter);
  // Paused ahead of the early return, so that the change-name page is also matched by the resume
  // in OnClickClose.
  BattleSceneBehaviour::SetPauseBattle(true);
  const auto record = ParameterAs<ChampionViewShowParameter>(parameter);
  // Refresh must be skipped here, because it would set the page back to the player's real state.
  if (record && record->IsChangeName) return RefreshChangeName();
  if (ChampPlayer->PlayerState == ChampPlayerState::PartIn) {
    // Refresh still runs below and draws the members held locally; newer ones are drawn when
    // E_RefreshChampionView calls it again.
    ServerExchangeManager::Instance()->GetRankListFromServer(false);
  }
  Refresh();
}

void ChampionshipControl::AddListener() {
  Messenger::AddListener(EGameEvent::E_RefreshChampionView, this, &ChampionshipControl::Refresh);
  Messenger::AddListener(EGameEvent::E_RefreshChampionTime, this, &ChampionshipControl::RefreshTime);
}

void ChampionshipControl::RemoveListener() {
  Messenger::RemoveListener(EGameEvent::E_RefreshChampionView, this, &ChampionshipControl::Refresh);
  Messenger::RemoveListener(EGameEvent::E_RefreshChampionTime, this, &ChampionshipControl::RefreshTime);
}

// Sets the page to NotNamed while ChampPlayer keeps its real state. ToChangeName relies on that
// difference to tell a free first name from a change that costs something.
void ChampionshipControl::RefreshChangeName() {
  NotFreeProperty = ChampPlayer->PlayerState != ChampPlayerState::NotNamed;
  if (NotFreeProperty) NameCostProperty = RenamePrice();
  PlayerStateProperty = static_cast<int>(ChampPlayerState::NotNamed);
  ListenToInput();
}

void ChampionshipControl::Refresh() {
  PlayerStateProperty = static_cast<int>(ChampPlayer->PlayerState);
  if (ChampPlayer->PlayerState == ChampPlayerState::NotNamed) {
    ListenToInput();
    NotFreeProperty = false;
  } else if (ChampPlayer->PlayerState == ChampPlayerState::PartIn) {
    Messenger::Broadcast(EGameEvent::E_MissionRefresh);
    RefreshTime();
    RefreshRanking();
  }
}

// If no row is the player's own, m_Target keeps its former value, which is 0 at the start.
void ChampionshipControl::RefreshRanking() {
  ViewBind::Refill(ChampionList, ServerExchangeManager::Instance()->LocalChampMembers, &ChampionListItem::Refresh);
  for (int i = 0; i < ChampionList.Count(); ++i) {
    if (ChampionList.GetItem(i)->IsSelfProperty) m_Target = i;
  }
  m_View->CenterOnItem(m_Target);
}

void ChampionshipControl::RefreshTime() { RemainTimeProperty = ToolKit::GetTimeStr(ChampPlayer->RankRemainTime); }

void ChampionshipControl::ListenToInput() {
  // This runs on each refresh of the naming page, and without the clearing the handlers would pile
  // up. It also drops handlers that others have added to the field.
  m_View->Input->EditEnded.Clear();
  m_View->Input->EditEnded.Add(this, &ChampionshipControl::SetChampionShipName);
}

void ChampionshipControl::ToSignChampion() {
  // A name that the player already has replaces the typed one, so joining does not rename.
  if (!ChampPlayer->PlayerName.empty()) PlayerName = ChampPlayer->PlayerName;
  SendWithName("JoinGroupRank");
}

// A first name is sent straight away. Otherwise the request is handed to a dialog that states the
// cost, and nothing is sent until the dialog calls it back.
void ChampionshipControl::ToChangeName() {
  if (ChampPlayer->PlayerState == ChampPlayerState::NotNamed) return GetChangeNameToServer();
  const std::string question = Localization::Format("mission_Des_DiamondUseCount", NameCostProperty.GetValue());
  const Callback<void()> rename(this, &ChampionshipControl::GetChangeNameToServer);
  UIManager::Instance()->PopDialogView(
      std::make_shared<UIDialogShowParameter>(Localization::Get("Tip_Notice"), question, nullptr, rename));
}

void ChampionshipControl::GetChangeNameToServer() {
  // A name such as "A{0}" is refused like an empty one. The comparison with the present name comes
  // after this, so an empty name gets Tip_WrongName even when the player has none yet.
  if (PlayerName.empty() || PlayerName.find_first_of("{}") != std::string::npos) {
    return UIManager::Instance()->PopWarningView("Tip_WrongName");
  }
  if (PlayerName == ChampPlayer->PlayerName) return UIManager::Instance()->PopWarningView("Tip_SameName");
  SendWithName("ChangeName");
}

// Both requests differ only in the endpoint. The name is free text, and without the encoding an
// "&" in it would begin another parameter.
void ChampionshipControl::SendWithName(std::string_view endpoint) const {
  HttpClient::Instance()->Get(UserRequest(endpoint) + "&PlayerName=" + PercentEncode(PlayerName),
                              HttpResponseType::Championship);
}

void ChampionshipControl::OnClickClose() {
  UIManager::Instance()->Back();
  BattleSceneBehaviour::SetPauseBattle(false);
  Messenger::Broadcast(EGameEvent::E_MissionRefresh);
}

}  // namespace game
