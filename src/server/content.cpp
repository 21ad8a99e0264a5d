/// Reads server.yaml.
#include "server/content.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace server {
namespace {

// Declared ahead of the templates, which find only the overloads of this unnamed namespace that
// stand above them. Without these lines a list of rivals would fall to the scalar template and not
// compile.
void Read(const YAML::Node& node, Text& text);
void Read(const YAML::Node& node, Letter& letter);
void Read(const YAML::Node& node, EventWindow& window);
void Read(const YAML::Node& node, Rival& rival);
void Read(const YAML::Node& node, Prize& prize);
void Read(const YAML::Node& node, Promotion& promotion);

template <class Scalar>
void Read(const YAML::Node& node, Scalar& value) {
  // Takes strings, numbers and flags. A value that does not convert throws a YAML::Exception,
  // which Load turns into a message with its line.
  value = node.as<Scalar>();
}

template <class Item>
void Read(const YAML::Node& node, std::vector<Item>& list) {
  // Items keep the file's order, on which the prize steps depend.
  for (const YAML::Node& item : node) Read(item, list.emplace_back());
}

template <class Item>
void Read(const YAML::Node& node, std::map<std::string, Item>& map) {
  // A key that appears twice lands in the same entry, and the later value wins.
  for (const auto& entry : node) Read(entry.second, map[entry.first.Scalar()]);
}

/// Every key is required, so that a misspelt one cannot pass.
template <class Value>
void Field(const YAML::Node& node, const char* key, Value& value) {
  // A missing key has no position of its own, so the error points at the enclosing node. Indexing
  // a const node does not add the key.
  if (!node[key]) throw YAML::Exception(node.Mark(), fmt::format("{} is missing", key));
  Read(node[key], value);
}

void Read(const YAML::Node& node, Text& text) {
  // All three languages are required, which is what lets Text::In fall back to EN.
  for (const char* language : {"CN", "EN", "VN"}) Field(node, language, text.ByLanguage[language]);
}

void Read(const YAML::Node& node, Letter& letter) {
  Field(node, "Title", letter.Title);
  Field(node, "Body", letter.Body);
  Field(node, "Items", letter.Items);
  Field(node, "KeepDays", letter.KeepDays);
}

void Read(const YAML::Node& node, EventWindow& window) {
  Field(node, "Sid", window.Sid);
  Field(node, "ShowDay", window.ShowDay);
  Field(node, "BeginDay", window.BeginDay);
  Field(node, "EndDay", window.EndDay);
  Field(node, "EndShowDay", window.EndShowDay);
}

void Read(const YAML::Node& node, Rival& rival) {
  Field(node, "Name", rival.Name);
  Field(node, "Levels", rival.Levels);
}

void Read(const YAML::Node& node, Prize& prize) {
  Field(node, "ToRank", prize.ToRank);
  Field(node, "Items", prize.Items);
}

void Read(const YAML::Node& node, Promotion& promotion) {
  Field(node, "Name", promotion.Name);
  Field(node, "Tip", promotion.Tip);
  Field(node, "Icon", promotion.Icon);
  Field(node, "Background", promotion.Background);
  Field(node, "DownloadUrl", promotion.DownloadUrl);
}

// Stops at the first fault: the exception leaves through Load, so no half-filled content gets out.
void Read(const YAML::Node& node, Content& content) {
  Field(node, "GameMaster", content.GameMaster);
  Field(node, "RequireRealName", content.RequireRealName);
  Field(node, "PhoneCode", content.PhoneCode);
  Field(node, "GoodsRefreshesPerDay", content.GoodsRefreshesPerDay);
  Field(node, "MakeUpSignInPrice", content.MakeUpSignInPrice);
  Field(node, "OwnedPresentDiamonds", content.OwnedPresentDiamonds);
  Field(node, "GiftCodes", content.GiftCodes);
  Field(node, "Letters", content.Letters);
  Field(node, "WelcomeLetters", content.WelcomeLetters);
  Field(node, "Events", content.Events);
  Field(node, "Promotions", content.Promotions);
  Field(node, "RankHours", content.RankHours);
  Field(node, "MaxNameLength", content.MaxNameLength);
  Field(node, "Rivals", content.Rivals);
  Field(node, "Prizes", content.Prizes);
  Field(node, "Notices", content.Notices);
}

}  // namespace

const std::string& Text::In(const std::string& language) const {
  // A request without a language passes an empty string and so gets English too.
  return ByLanguage.at(ByLanguage.contains(language) ? language : "EN");
}

Content Content::Load(const std::filesystem::path& file) {
  try {
    Content content;
    Read(YAML::LoadFile(file), content);
    return content;
  } catch (const YAML::Exception& error) {
    throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
  }
}

}  // namespace server
