/// A small world of tables with round numbers.
#pragma once

#include <gmock/gmock.h>

#include <map>

#include "game/core/messenger.h"
#include "game/core/setting.h"
#include "game/player/player.h"
#include "support/tables.h"

namespace game {

using Tables = SampleFactory;

/// Powers are taken in single precision.
MATCHER_P(IsAbout, expected, "") {
  const double value = arg.Value * std::pow(10.0, arg.Digits);
  *result_listener << "which is " << value;
  return std::abs(value - expected) <= std::abs(expected) * 1e-4;
}

/// Loads these tables, in YAML, beside a base and the talents. Every other table is empty.
inline void LoadOnly(std::map<std::string, std::string> tables) {
  tables.try_emplace("PlayerBase", "[{Sid: 1, Life: 1000, UpCoin: 10, Turrets: '101,301'}]");
  for (int sid = 1; sid <= static_cast<int>(TalentType::BossFragility); ++sid) {
    tables["Talent"] += Format("- {{Sid: {0}, AddValueStr: 2, Weight: 10}}\n", sid);
  }
  Tables::ForEachTable([&]<class T>(SampleContext<T>&) {
    const std::string name = ShortTypeName(typeid(T));
    support::ReplaceTable(name, tables.contains(name) ? tables[name] : "[]");
  });
  support::LoadTables();
}

inline int& TalentLevel(TalentType type) { return Tables::TalentSampleFactory.At(static_cast<int>(type)).CurrentLevel; }

}  // namespace game
