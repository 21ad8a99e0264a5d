/// What the server offers and says, read from server.yaml, which explains each entry.
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace server {

struct Text {
  std::map<std::string, std::string> ByLanguage;

  /// English for a language that the text lacks.
  const std::string& In(const std::string& language) const;
};

struct Letter {
  Text Title;
  Text Body;
  std::string Items;
  int KeepDays = 0;
};

struct EventWindow {
  int Sid = 0;
  int ShowDay = 0;
  int BeginDay = 0;
  int EndDay = 0;
  int EndShowDay = 0;
};

struct Rival {
  std::string Name;
  int Levels = 0;
};

struct Prize {
  int ToRank = 0;
  std::string Items;
};

struct Promotion {
  Text Name;
  Text Tip;
  std::string Icon;
  std::string Background;
  std::string DownloadUrl;
};

struct Content {
  /// Throws with the file's name and the line at fault.
  static Content Load(const std::filesystem::path& file);

  bool GameMaster = false;
  bool RequireRealName = false;
  std::string PhoneCode;

  int GoodsRefreshesPerDay = 0;
  int MakeUpSignInPrice = 0;
  int OwnedPresentDiamonds = 0;
  std::map<std::string, std::string> GiftCodes;

  std::map<std::string, Letter> Letters;
  std::vector<std::string> WelcomeLetters;
  std::vector<EventWindow> Events;
  std::vector<Promotion> Promotions;

  int RankHours = 0;
  int MaxNameLength = 0;
  std::vector<Rival> Rivals;
  std::vector<Prize> Prizes;

  std::map<std::string, Text> Notices;
};

}  // namespace server
