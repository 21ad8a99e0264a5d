/// The timing of the box-opening pop-up. Its routines wait in game time, which stands still during an advert.
#include "engine/particles/particle_system.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/layout.h"
#include "engine/ui/rect_transform.h"
#include "game/core/time_event_manager.h"
#include "game/ui/framework/tween/ui_play_tween.h"
#include "game/ui/framework/ui_manager.h"
#include "game/ui/screens/battle/rewards/award.h"

namespace game {
namespace {

constexpr float kCardDelay = 0.4f;   // From the box's move until the card comes out.
constexpr float kLightDelay = 0.3f;  // From then until its light.
/// The anchored height at which the grid shows its first row.
constexpr float kGridTop = -765;

}  // namespace

void AwardView::Describe(Type<AwardView>& type) {
  type.Base<UIBaseView>();
  type.Field("m_CardTween", &AwardView::m_CardTween);
  type.Field("m_LightTween", &AwardView::m_LightTween);
  type.Field("m_LightTween1", &AwardView::m_LightTween1);
  type.Field("normalGroup", &AwardView::normalGroup);
  type.Field("advancedGroup", &AwardView::advancedGroup);
  type.Field("SingleItemListTrans", &AwardView::SingleItemListTrans);
  type.Field("HideSingleEffect", &AwardView::HideSingleEffect);
  type.Field("SixGrid", &AwardView::SixGrid);
}

void AwardView::OnCreated() {
  if (m_CardTween)
    EventDelegate::Add(m_CardTween->onFinished, {this, [this] { ViewModel()->OnCardAnimationEnd(false); }});
  UIBaseView::OnCreated();
}

void AwardView::StartReveal(float delay) {
  PopSingle = true;
  m_Reveal = Start(PopSingleItem(delay));
}

void AwardView::StopReveal() {
  PopSingle = false;
  m_Reveal.Stop();
}

Routine AwardView::PopSingleItem(float delay) {
  // The step after the last card shows the list.
  for (int i = 0; PopSingle && i <= ViewModel()->AwardListCount; ++i) {
    ViewModel()->Open();
    co_await Seconds(delay / Speed);
  }
  PopSingle = false;
}

void AwardView::StartCardAnimation(int quality, bool light) {
  for (UIPlayTween* tween : {m_CardTween, m_LightTween, m_LightTween1}) {
    if (tween) tween->tweenGroup = quality > AwardListItem::kTopPlainQuality ? advancedGroup : normalGroup;
  }
  m_Card.Stop();
  m_Card = Start(CardAnimation(kCardDelay, light));
}

Routine AwardView::CardAnimation(float delay, bool light) {
  co_await Seconds(delay / Speed);
  AwardControl& control = *ViewModel();
  if (control.ShowBtnGetProperty || control.AllCardAnimIsEnded) co_return;
  control.ShowSingleItemProperty = true;
  PlayAtSpeed(m_CardTween);
  if (light) TimeEventManager::DelayAction(kLightDelay / Speed, {this, &AwardView::PlayLight});
}

void AwardView::PlayLight() {
  const auto card = ViewModel()->SingleItem();
  if (card->Quality <= AwardListItem::kTopPlainQuality) return;  // A plain card has taken its place meanwhile.
  card->ShowLightProperty = true;
  PlayAtSpeed(m_LightTween);
  PlayAtSpeed(m_LightTween1);
}

void AwardView::PlayAtSpeed(UIPlayTween* tween) const {
  if (!tween) return;
  tween->Play(true);
  tween->SetSpeed(Speed);
}

void AwardView::StartCloseCountDown() {
  m_CountDown.Stop();
  m_CountDown = Start(CloseCountDown());
}

Routine AwardView::CloseCountDown() {
  AwardControl& control = *ViewModel();
  while (control.CloseTime > 0) {
    control.RefreshCloseAfter();
    --control.CloseTime;
    co_await Seconds(1);
  }
  // Closing goes back from whichever screen is current, so one that opened over the box goes first.
  while (UIManager::Instance()->CurrentUIControl != Control) co_await NextFrame();
  control.Close();
}

void AwardView::SetGridScrolling(bool scrolls) {
  SixGrid->TouchTarget = scrolls;
  SceneObject* cards = SixGrid->Owner()->Child(0);
  cards->GetComponent<GridLayout>()->Align = scrolls ? Alignment::TopLeft : Alignment::Center;
  const Handle<RectTransform> rect = cards->GetComponent<RectTransform>();
  rect->SetAnchoredPosition({rect->AnchoredPosition().x, kGridTop});
  Layout::RebuildNow(cards);
}

}  // namespace game
