/// Reads the Awards, Box, Mission and Global tables and their award strings.
#include "server/tables.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

namespace server {
namespace {

constexpr int kDiamondAwardType = 2;
constexpr int kBoxAwardType = 5;
constexpr int kEventMissionType = 2;
constexpr int kRenamePriceSid = 45;

struct Item {
  int Sid = 0;
  int Count = 0;
};

// Empty pieces are dropped, so "1,2;;3,4;" split at semicolons gives two pieces and an empty text
// none.
std::vector<std::string> Split(const std::string& text, char separator) {
  std::vector<std::string> pieces;
  std::istringstream stream(text);
  for (std::string piece; std::getline(stream, piece, separator);) {
    if (!piece.empty()) pieces.push_back(piece);
  }
  return pieces;
}

/// Reads "sid,count" entries; a weight behind them does not matter here.
std::vector<Item> ParseItems(const std::string& text) {
  std::vector<Item> items;
  for (const std::string& entry : Split(text, ';')) {
    Item item;
    char comma = 0;
    // "7,100,50" gives Sid 7 and Count 100, and the rest is left unread. An entry that lacks
    // either number, such as "7", is skipped without an error.
    if (std::istringstream(entry) >> item.Sid >> comma >> item.Count) items.push_back(item);
  }
  return items;
}

template <class Reader>
void ReadTable(const std::filesystem::path& folder, const std::string& name, Reader readRow) {
  const std::filesystem::path file = folder / (name + ".json");
  try {
    // A missing file fails here as well, since parsing an unopened stream throws. Errors from
    // readRow pass through the same handler, so each message names its table.
    for (const nlohmann::json& row : nlohmann::json::parse(std::ifstream(file))) readRow(row.at("Sid").get<int>(), row);
  } catch (const std::exception& error) {
    throw std::runtime_error(fmt::format("The server cannot read {}: {}", file.string(), error.what()));
  }
}

// A missing column takes the default given here, but one of the wrong type throws and ends the
// loading.
BoxRow ReadBox(int sid, const nlohmann::json& row) {
  BoxRow box;
  box.Sid = sid;
  box.Kind = row.value("Kind", 0);
  box.Level = row.value("Level", 0);
  box.Type = static_cast<BoxType>(row.value("Type", 0));
  box.Price = row.value("Price", 0);
  box.CooldownSeconds = row.value("Time", 0);
  box.Contents = row.value("AwardStr", "");
  for (const std::string& hour : Split(row.value("HourIntervalStr", ""), ',')) {
    box.RefreshHours.push_back(std::stoi(hour));
  }
  return box;
}

}  // namespace

Tables::Tables(const std::filesystem::path& folder) {
  ReadTable(folder, "Awards", [this](int sid, const nlohmann::json& row) {
    if (row.value("Type", 0) == kDiamondAwardType) m_DiamondAwards.insert(sid);
    if (row.value("Type", 0) == kBoxAwardType) m_BoxOfAward[sid] = row.value("AwardSid", 0);
  });
  // The rows keep the order of the file, which AtLevel depends on when it looks at a row's
  // successor. Sorting them would change its result.
  ReadTable(folder, "Box", [this](int sid, const nlohmann::json& row) { m_Boxes.push_back(ReadBox(sid, row)); });
  ReadTable(folder, "Mission", [this](int sid, const nlohmann::json& row) {
    m_Missions[sid] = {row.value("Type", 0) == kEventMissionType, row.value("Awards", ""), row.value("ADAwards", ""),
                       row.value("Needs", "")};
  });
  ReadTable(folder, "Global", [this](int sid, const nlohmann::json& row) {
    if (sid == kRenamePriceSid) m_RenamePrice = row.value("IntValue", 0);
  });
}

// The pointer leads into m_Boxes; null for an unknown sid.
const BoxRow* Tables::FindBox(int sid) const {
  const auto found = std::ranges::find(m_Boxes, sid, &BoxRow::Sid);
  return found == m_Boxes.end() ? nullptr : &*found;
}

const MissionRow* Tables::FindMission(int sid) const { return m_Missions.contains(sid) ? &m_Missions.at(sid) : nullptr; }

// If 11 is a diamond award and 12 is not, "11,50;12,1;11,20" gives 70.
int Tables::DiamondsIn(const std::string& items) const {
  int diamonds = 0;
  for (const Item& item : ParseItems(items)) {
    if (m_DiamondAwards.contains(item.Sid)) diamonds += item.Count;
  }
  return diamonds;
}

int Tables::DiamondsOfMission(const std::string& items, int level) const {
  const std::vector<Item> awards = ParseItems(items);
  // The first entry alone decides: if its award opens a box, the diamonds come from that box at
  // the given level and further entries are not counted.
  if (awards.empty() || !m_BoxOfAward.contains(awards.front().Sid)) return DiamondsIn(items);
  const BoxRow* box = FindBox(m_BoxOfAward.at(awards.front().Sid));
  return box ? CertainDiamonds(AtLevel(*box, level)) : 0;
}

int Tables::CertainDiamonds(const BoxRow& box) const {
  int diamonds = 0;
  for (const std::string& group : Split(box.Contents, ':')) {
    // Colons divide the contents into groups. A group with one entry has a certain outcome; with
    // several it depends on the draw and adds nothing. If 11 is a diamond award,
    // "11,30:11,50;12,1" gives 30.
    if (ParseItems(group).size() == 1) diamonds += DiamondsIn(group);
  }
  return diamonds;
}

int Tables::DiamondsOfGoods(const BoxRow& box, int awardSid) const {
  if (!m_DiamondAwards.contains(awardSid)) return 0;
  // The count comes from the box's own contents, so an award that the box does not hold is worth
  // nothing, even if it is a diamond award.
  const std::vector<Item> goods = ParseItems(box.Contents);
  const auto drawn = std::ranges::find(goods, awardSid, &Item::Sid);
  return drawn == goods.end() ? 0 : drawn->Count;
}

/// The client's own rule for a mission's box, which looks at the next row of the table whatever its kind.
const BoxRow& Tables::AtLevel(const BoxRow& box, int level) const {
  for (size_t i = 0; i < m_Boxes.size(); ++i) {
    // With rows of one kind at levels 1, 10 and 20, level 15 takes the row of level 10, as the
    // next one reaches 15. Level 10 takes the row of level 1, because an equal level in the next
    // row already counts as reaching it. The last row needs no successor.
    const bool reachesLevel = i + 1 == m_Boxes.size() || m_Boxes[i + 1].Level >= level;
    if (m_Boxes[i].Kind == box.Kind && m_Boxes[i].Level <= level && reachesLevel) return m_Boxes[i];
  }
  // No row fits, for example when the level lies below all rows of this kind; the box itself then
  // stands.
  return box;
}

}  // namespace server
