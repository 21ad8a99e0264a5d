/// The championship's records: the player's own state, which is saved, and a row of the ranking.
#pragma once

#include <cstdint>
#include <string>

#include "game/core/prelude.h"

namespace game {

enum class ChampPlayerState { NotNamed, NotPartIn, PartIn };

// The defaults describe someone with no name, no group and no passes, so a record that was never
// filled in reads as NotNamed.
struct ChampPlayer {
  std::string UserId;
  std::string PlayerName;
  std::int64_t RankRemainTime = 0;  ///< Milliseconds.
  int MyPassNum = 0;
  std::string ChampionGroupId;
  ChampPlayerState PlayerState = ChampPlayerState::NotNamed;

  // Each member is registered under its own name. A new member needs a line here too, or code that
  // works from this description will not know of it.
  static void Describe(Type<ChampPlayer>& type) {
    type.Field("UserId", &ChampPlayer::UserId);
    type.Field("PlayerName", &ChampPlayer::PlayerName);
    type.Field("RankRemainTime", &ChampPlayer::RankRemainTime);
    type.Field("MyPassNum", &ChampPlayer::MyPassNum);
    type.Field("ChampionGroupId", &ChampPlayer::ChampionGroupId);
    type.Field("PlayerState", &ChampPlayer::PlayerState);
  }
};

struct ChampMember {
  std::string UserId;
  std::string UserName;
  int Rank = 0;
  int PassLevelNum = 0;
  // For example, "12,3;15,1" stands for 3 of sid 12 and 1 of sid 15. It stays plain text here,
  // neither split nor checked.
  std::string Reward;  ///< "sid,count;sid,count"

  static void Describe(Type<ChampMember>& type) {
    type.Field("UserId", &ChampMember::UserId);
    type.Field("UserName", &ChampMember::UserName);
    type.Field("Rank", &ChampMember::Rank);
    type.Field("PassLevelNum", &ChampMember::PassLevelNum);
    type.Field("Reward", &ChampMember::Reward);
  }
};

}  // namespace game
