/// The game's tables, as far as they decide diamonds that the client never reports.
#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace server {

enum class BoxType { Advert = 1, Timed = 2, Priced = 3 };

struct BoxRow {
  int Sid = 0;
  int Kind = 0;
  int Level = 0;
  BoxType Type = BoxType::Priced;
  int Price = 0;
  int CooldownSeconds = 0;
  std::vector<int> RefreshHours;
  std::string Contents;  // "sid,count,weight" entries split by ';', in groups split by ':'.
};

struct MissionRow {
  bool BelongsToEvent = false;
  std::string Awards;
  std::string AdvertAwards;
  std::string Needs;
};

class Tables {
 public:
  /// Throws with the name of a table that cannot be read.
  explicit Tables(const std::filesystem::path& folder);

  const BoxRow* FindBox(int sid) const;
  const MissionRow* FindMission(int sid) const;
  int RenamePrice() const { return m_RenamePrice; }

  /// The diamonds of a "sid,count;sid,count" list.
  int DiamondsIn(const std::string& items) const;

  /// The same, but a list that starts with a box pays only that box, as it stands at the player's level.
  int DiamondsOfMission(const std::string& items, int level) const;

  /// The draw happens on the client: only a group with a single entry is certain.
  int CertainDiamonds(const BoxRow& box) const;

  /// The diamonds of a goods slot that has drawn this award.
  int DiamondsOfGoods(const BoxRow& box, int awardSid) const;

 private:
  const BoxRow& AtLevel(const BoxRow& box, int level) const;

  std::set<int> m_DiamondAwards;
  std::map<int, int> m_BoxOfAward;
  std::vector<BoxRow> m_Boxes;  // In table order.
  std::map<int, MissionRow> m_Missions;
  int m_RenamePrice = 0;
};

}  // namespace server
