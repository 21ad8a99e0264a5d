/// The box-opening pop-up, which grants its cards when it hides.
#pragma once

#include "game/player/awards/pending_grant.h"
#include "game/player/player_enums.h"
#include "game/ui/framework/screen.h"
#include "game/ui/screens/battle/rewards/award_list_item.h"

namespace engine {
class Image;
class ParticleSystem;
}  // namespace engine

namespace game {

/// What missions tell boxes apart by.
enum class BoxSourceType { None, Free, Advanced, Extreme, PVE, Sign, Activity };

struct UIAwardShowParameter : UIBaseShowParameter {
  using Cards = std::vector<std::shared_ptr<AwardListItem>>;

  UIAwardShowParameter(Cards awardList, bool needShow, game::AwardSource awardSource, int boxIndex);
  /// A boss's award.
  UIAwardShowParameter(Cards awardList, Cards extraAwardList, int oldChapterSid, int newChapterSid, int boxIndex);
  UIAwardShowParameter(Cards awardList, bool needShow);

  BoxSourceType BoxSource() const;

  Cards AwardList;
  /// Offered for an advert, and granted by the battle when that pays.
  Cards ExtraAwardList;
  int OldChapterSid = 0;
  int NewChapterSid = 0;
  /// False skips the box and shows the list at once.
  bool NeedShow = true;
  game::AwardSource AwardSource = game::AwardSource::Paradrop;
  int BoxIndex = 0;
  bool IsBossAward = false;
  /// Of `AwardList`.
  PendingGrant Payout{[this] { GrantCards(); }, [this](OwedGrants& owed) { OweCards(owed); }};

 private:
  void GrantCards() const;
  void OweCards(OwedGrants& owed) const;
};

class AwardControl;

/// Paces the reveal and plays its tweens.
class AwardView : public ViewOf<AwardView, AwardControl> {
 public:
  /// The tween groups for cards without and with a light.
  int normalGroup = 0;
  int advancedGroup = 1;
  Handle<SceneObject> SingleItemListTrans;
  Handle<ParticleSystem> HideSingleEffect;
  /// Its first child lays the cards out.
  Handle<Image> SixGrid;
  /// The reveal is running.
  bool PopSingle = false;
  float Speed = 1;

  static void Describe(Type<AwardView>& type);

  void StartReveal(float delay);
  void StopReveal();
  void StartCardAnimation(int quality, bool light);
  void StartCloseCountDown();
  void StopCloseCountDown() { m_CountDown.Stop(); }
  void SetGridScrolling(bool scrolls);

 private:
  void OnCreated() override;
  Routine PopSingleItem(float delay);
  Routine CardAnimation(float delay, bool light);
  Routine CloseCountDown();
  void PlayLight();
  void PlayAtSpeed(UIPlayTween* tween) const;

  Handle<UIPlayTween> m_CardTween;
  Handle<UIPlayTween> m_LightTween;
  Handle<UIPlayTween> m_LightTween1;
  RoutineHandle m_Card;
  RoutineHandle m_Reveal;
  RoutineHandle m_CountDown;
};

/// Reveals the cards one by one and then lists them; an advert may add a second reveal, of the extra list.
class AwardControl : public ControlOf<AwardView> {
 public:
  using Cards = UIAwardShowParameter::Cards;

  /// The cards that the grid shows without scrolling.
  static constexpr int MaxAwardNum = 9;

  bool CardAnimationEnded = false;
  bool StarAnimationEnded = false;
  /// The list is on screen.
  bool AllCardAnimIsEnded = true;
  /// As counted when the reveal starts.
  int AwardListCount = 0;
  /// Seconds left until an automatic opening closes.
  int CloseTime = kCloseSeconds;

  Collection<AwardListItem> OneAwardList;
  Collection<AwardListItem> SixAwardList;
  Collection<AwardListItem> SingleItemList;
  Property<bool> ShowFinalProperty;
  Property<int> ListTypeProperty;  ///< 0 during the reveal, 1 for a single card, 2 for the grid.
  Property<bool> ShowSingleItemProperty;
  Property<bool> ShowButtonProperty;
  Property<bool> ShowBtnGetProperty;
  Property<bool> ShowBtnExtraGetProperty;
  Property<std::string> CloseAfterProperty;
  Property<std::string> ExtraCountProperty;
  Property<bool> HasGotExtraAwardProperty;
  Property<bool> ExtraInteractableProperty;
  Property<bool> NeedShowProperty;

  explicit AwardControl(AwardView* view);
  static void Describe(Type<AwardControl>& type);

  void Show(ShowParameter parameter) override;
  void Hide() override;
  void AddListener() override;
  void RemoveListener() override;

  /// Starts the reveal, or hurries it.
  void OnClickBegin();
  void OnClickNext();
  void OnClickGet() { Close(); }
  void OnClickExtraGet();

  /// The card of the reveal; null when the template has none.
  std::shared_ptr<AwardListItem> SingleItem() const { return SingleItemList.GetItem(0); }
  /// One step of the reveal: the next card, or the list after the last.
  void Open();
  void OnCardAnimationEnd(bool skip);
  void RefreshCloseAfter();
  void Close();

 private:
  static constexpr int kCloseSeconds = 5;

  void Refresh(const Cards& list);
  void RefreshAwardList(Cards list, bool sort);
  bool SkipsReveal() const;
  /// Loads the next card into the single card; false when none is left.
  bool RefreshSingleItem();
  void OnClosePopView();
  void HideSingleItem();
  void ShowList();
  void ShowButtons();
  void SetShowBtnExtraGet(bool shown);
  void StopCloseCountDown();
  void ShowExtraAward();
  void ShowAllAward();

  std::shared_ptr<UIAwardShowParameter> m_Parameter;
  Cards m_AwardList;     ///< On show, sorted.
  Cards m_AllAwardList;  ///< The main list, while the extra one is revealed.
  Collection<AwardListItem>* m_CurCollection = &OneAwardList;
  int m_Index = 0;                   ///< The next card to reveal.
  float m_AutoDelay = 1;             ///< Seconds between cards.
  bool m_HaveGotExtraAward = false;  ///< The extra list is being revealed.
  bool m_AutoGet = false;
};

}  // namespace game
