/// The championship: choosing a name, joining a group, and the group's ranking.
#pragma once

#include "game/ui/framework/screen.h"

namespace engine {
class InputField;
class ScrollView;
}  // namespace engine

namespace game {

struct ChampMember;
struct ChampPlayer;

struct ChampionViewShowParameter : UIBaseShowParameter {
  explicit ChampionViewShowParameter(bool isChangeName) : IsChangeName(isChangeName) {}

  bool IsChangeName;
};

/// One award of a rank.
class ChampRankBaseItem : public ViewBind::Context {
 public:
  Property<std::string> AwardProperty;
  Property<std::string> AwardIconProperty;
  Property<int> TypeProperty;
  /// True for a hero's chip, despite the name.
  Property<bool> NotHeroProperty;
  Property<std::string> SkillBgProperty;

  /// From "sid,count"; anything else leaves it empty.
  explicit ChampRankBaseItem(std::string_view piece);
  static void Describe(Type<ChampRankBaseItem>& type);
};

class ChampionListItem : public ViewBind::Context {
 public:
  Property<bool> IsSelfProperty;
  Property<int> LevelNumsProperty;
  Property<std::string> PlayerNameProperty;
  Property<int> PlayerRankProperty;
  Collection<ChampRankBaseItem> AwardList;

  static void Describe(Type<ChampionListItem>& type);

  void Refresh(const ChampMember& member);
};

class ChampionshipControl;

class ChampionshipView : public ViewOf<ChampionshipView, ChampionshipControl> {
 public:
  Handle<InputField> Input;
  /// Its content is a column of equal rows.
  Handle<ScrollView> ScrollRect;

  static void Describe(Type<ChampionshipView>& type);

  void CenterOnItem(int index);
  /// The vertical position at which a row, moved by `indexOffset` rows, is at the edge of the viewport.
  float GetScrollViewNormalizedPosition(int index, bool inverse, float indexOffset) const;
};

class ChampionshipControl : public ControlOf<ChampionshipView> {
 public:
  std::shared_ptr<game::ChampPlayer> ChampPlayer;
  /// The name typed last.
  std::string PlayerName;
  Collection<ChampionListItem> ChampionList;
  Property<int> NameCostProperty;
  Property<std::string> RemainTimeProperty;
  /// The page: a ChampPlayerState.
  Property<int> PlayerStateProperty;
  Property<bool> NotFreeProperty;

  explicit ChampionshipControl(ChampionshipView* view);
  static void Describe(Type<ChampionshipControl>& type);

  void Show(ShowParameter parameter) override;
  void AddListener() override;
  void RemoveListener() override;
  void SetChampionShipName(const std::string& text) { PlayerName = text; }
  void ToSignChampion();
  void ToChangeName();
  void OnClickClose();

 private:
  void RefreshChangeName();
  void Refresh();
  void RefreshRanking();
  void RefreshTime();
  void ListenToInput();
  void GetChangeNameToServer();
  void SendWithName(std::string_view endpoint) const;

  int m_Target = 0;  ///< The player's own row.
};

}  // namespace game
