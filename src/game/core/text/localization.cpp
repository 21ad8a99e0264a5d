/// Loads the text table and answers look-ups in it.
#include "game/core/text/localization.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/base/log.h"
#include "engine/platform/device_language.h"
#include "engine/platform/preferences.h"
#include "game/core/messenger.h"
#include "game/core/prelude.h"
#include "game/core/text/byte_reader.h"

namespace game {
namespace {

// Answers a text key in the chosen language, loading the table when it is first needed. Get goes
// through EnsureLoaded, LoadDictionary and LoadCSV, which fill mLanguages with the column names
// and mDictionary with a row of texts per key; ResolveLanguage then settles mLanguageIndex, the
// column to read. mOldDictionary holds the texts of a single language, and mReplacement the
// overrides. While IsUpdate is set, a load leaves localizationHasBeenSet false, so later look-ups
// read the table again and reach the full one once IsUpdate is off.
constexpr char kLanguagePreference[] = "Language";
constexpr char kBuiltInKind[] = "packaged";
constexpr char kTableAsset[] = "Localization";
constexpr char kBootTableAsset[] = "LocalizationUpdate";

constexpr int kEnglishNumber = 1;
constexpr int kChineseNumber = 2;
constexpr int kVietnameseNumber = 15;

std::string StoredLanguage(const std::string& fallback) {
  return Preferences::Instance().GetString(kLanguagePreference, fallback);
}

std::optional<std::string> ReadTableAsset() {
  // A loadFunction takes the place of both assets, and an empty result from it is passed on; only
  // a missing asset throws.
  if (Localization::loadFunction) return Localization::loadFunction(kTableAsset);
  auto bytes =
      Localization::IsUpdate ? Assets::ReadText(kBuiltInKind, kBootTableAsset) : Assets::ReadText("texts", kTableAsset);
  if (!bytes) throw std::runtime_error("Localization.txt load failed");
  return bytes;
}

}  // namespace

std::string Localization::Get(const std::string& key) {
  if (key.empty()) return {};
  EnsureLoaded();
  if (mLanguages.empty()) {
    Log::Error("No localization data present");
    return {};
  }
  ResolveLanguage();

  // Overrides come first, then the table, then the single-language texts, and last the key itself,
  // so a missing text comes back as its key.
  if (const auto replaced = mReplacement.find(key); replaced != mReplacement.end()) return replaced->second;
  if (const auto row = mDictionary.find(key); row != mDictionary.end() && !row->second.empty()) {
    const std::vector<std::string>& texts = row->second;
    // An empty or absent cell falls back to the first column: the row {"Yes", ""} read with index
    // 1 gives "Yes".
    const bool translated = mLanguageIndex < std::ssize(texts) && !texts[mLanguageIndex].empty();
    return texts[translated ? mLanguageIndex : 0];
  }
  const auto old = mOldDictionary.find(key);
  return old != mOldDictionary.end() ? old->second : key;
}

std::string Localization::FormatList(const std::string& key, std::initializer_list<engine::FormatArgument> values) {
  const std::string text = Get(key);
  try {
    return engine::FormatList(text, {values.begin(), values.size()});
  } catch (const engine::FormatError& error) {
    engine::Log::Error("The text {0} cannot be filled in: {1}", key, error.what());
    // A pattern that cannot be filled in does not fail the caller, who gets the raw text with its
    // placeholders.
    return text;
  }
}

bool Localization::Exists(const std::string& key) {
  EnsureLoaded();
  return mDictionary.contains(key) || mOldDictionary.contains(key);
}

std::string Localization::language() {
  if (mLanguage.empty()) {
    mLanguage = LanguageUtil::GetLocalLanguageStr();
    // The copy is needed because loading may assign mLanguage while the argument is still in use.
    LoadAndSelect(std::string(mLanguage));
  }
  return mLanguage;
}

bool Localization::SetLanguage(const std::string& name) {
  if (name == mLanguage) return true;
  if (name.empty()) Preferences::Instance().DeleteKey(kLanguagePreference);

  const std::string previous = std::exchange(mLanguage, name);
  if (LoadAndSelect(name)) return true;
  // After an empty name the next look-up starts again from the device's language.
  if (!name.empty()) mLanguage = previous;
  // The failed attempt may have changed the column, so the next Get looks it up again by name.
  mLanguageIndex = kUnresolved;
  return false;
}

const std::vector<std::string>& Localization::knownLanguages() {
  EnsureLoaded();
  return mLanguages;
}

bool Localization::HasLanguage(const std::string& name) { return FindLanguage(name) != kUnresolved; }

const Localization::Table& Localization::dictionary() {
  EnsureLoaded();
  return mDictionary;
}

void Localization::SetDictionary(Table table) {
  mDictionary = std::move(table);
  localizationHasBeenSet = true;
}

bool Localization::LoadCSV(const std::string& bytes, bool merge) {
  ByteReader reader(bytes);
  auto header = reader.ReadCSV();
  if (!header || header->size() < 2) return false;
  header->erase(header->begin());

  if (mLanguage.empty()) localizationHasBeenSet = false;
  const bool merging = localizationHasBeenSet && (merge || mMerging) && !mLanguages.empty();
  if (!merging) BeginTable(*header);
  std::vector<int> columns;
  // Maps the file's columns to the table's. When merging into a table with EN and CN, a header of
  // KEY, CN, VN gives 1 and 2, VN being added at the end.
  for (const std::string& name : *header) columns.push_back(FindOrAddLanguage(name));

  while (auto cells = reader.ReadCSV()) {
    // Short rows are padded with empty texts and surplus cells dropped, so the indexing below
    // stays in range.
    cells->resize(columns.size() + 1);
    const std::string& key = cells->front();
    if (key.empty()) continue;
    const auto [row, isNew] = mDictionary.try_emplace(key, mLanguages.size());
    if (!isNew && !merging) Log::Error("Localization key '{}' is already present", key);
    for (std::size_t i = 0; i < columns.size(); ++i) row->second.at(columns[i]) = std::move((*cells)[i + 1]);
  }

  // The handler may load further tables. Once the table counts as set, mMerging makes those calls
  // add to it instead of clearing it, and it keeps them from calling onLocalize again.
  if (onLocalize && !std::exchange(mMerging, true)) {
    onLocalize();
    mMerging = false;
  }
  return true;
}

void Localization::Load(const std::string& languageName, const std::string& bytes) {
  Set(languageName, ByteReader(bytes).ReadDictionary());
}

void Localization::Set(const std::string& languageName, SingleTable table) {
  mLanguage = languageName;
  mLanguages = {mLanguage};
  mLanguageIndex = kUnresolved;
  mOldDictionary = std::move(table);
  localizationHasBeenSet = !IsUpdate;
  AnnounceLanguage();
}

void Localization::Set(const std::string& key, const std::string& value) { mOldDictionary[key] = value; }

void Localization::Set(const std::string& language, const std::string& key, const std::string& text) {
  EnsureLoaded();
  // Must come before the row is sized, since a new language adds a column.
  const int column = FindOrAddLanguage(language);
  std::vector<std::string>& texts = mDictionary[key];
  texts.resize(mLanguages.size());
  texts[column] = text;
}

void Localization::ReplaceKey(const std::string& key, const std::string& val) {
  if (val.empty()) {
    mReplacement.erase(key);
  } else {
    mReplacement[key] = val;
  }
}

void Localization::EnsureLoaded() {
  if (!localizationHasBeenSet) LoadDictionary(StoredLanguage("English"));
}

// True only when the many-language table was read. The fallback, a text named after the language,
// fills mOldDictionary through Load and still gives false.
bool Localization::LoadDictionary(const std::string& value) {
  if (!localizationHasBeenSet) {
    const auto bytes = ReadTableAsset();
    // Set before parsing, so that outside IsUpdate a look-up made by onLocalize does not begin
    // another load.
    localizationHasBeenSet = !IsUpdate;
    if (bytes && LoadCSV(*bytes)) return true;
  }

  const std::string name = value.empty() ? mLanguage : value;
  if (name.empty()) return false;
  if (const auto bytes = loadFunction ? loadFunction(name) : Assets::ReadText(kBuiltInKind, name)) Load(name, *bytes);
  return false;
}

void Localization::BeginTable(std::vector<std::string> languages) {
  mDictionary.clear();
  mLanguages = std::move(languages);
  if (!localizationHasBeenSet) {
    mLanguage = StoredLanguage(mLanguages.front());
    localizationHasBeenSet = !IsUpdate;
  }
  if (HasLanguage(mLanguage)) mLanguageIndex = FindLanguage(mLanguage);
}

int Localization::FindLanguage(const std::string& name) {
  const auto found = std::ranges::find(mLanguages, name);
  return found == mLanguages.end() ? kUnresolved : static_cast<int>(found - mLanguages.begin());
}

int Localization::FindOrAddLanguage(const std::string& name) {
  if (!HasLanguage(name)) {
    mLanguages.push_back(name);
    // Existing rows grow with the list, because LoadCSV writes to a row by column number.
    for (auto& [key, texts] : mDictionary) texts.resize(mLanguages.size());
  }
  return FindLanguage(name);
}

void Localization::ResolveLanguage() {
  // Asked for first, as language() may itself load a table and settle the index.
  const std::string wanted = language();
  if (mLanguageIndex == kUnresolved) mLanguageIndex = FindLanguage(wanted);
  if (mLanguageIndex != kUnresolved) return;
  mLanguageIndex = 0;
  mLanguage = mLanguages.front();
  Log::Warning("Language not found: {}", wanted);
}

bool Localization::LoadAndSelect(const std::string& value) {
  if (!value.empty()) {
    if (mDictionary.empty() && !LoadDictionary(value)) return false;
    if (SelectLanguage(value)) return true;
  }
  return !mOldDictionary.empty();
}

bool Localization::SelectLanguage(const std::string& name) {
  mLanguageIndex = mDictionary.empty() ? kUnresolved : FindLanguage(name);
  if (mLanguageIndex == kUnresolved) return false;
  // Texts of the former single language would otherwise still answer for keys that the table
  // lacks.
  mOldDictionary.clear();
  mLanguage = name;
  AnnounceLanguage();
  return true;
}

void Localization::AnnounceLanguage() {
  // The choice is stored, and the column already settled, before any handler runs, so handlers can
  // look up texts at once.
  Preferences::Instance().SetString(kLanguagePreference, mLanguage);
  if (onLocalize) onLocalize();
  Messenger::Broadcast(EGameEvent::E_LanguageChange);
}

std::string LanguageUtil::GetLocalLanguageStr() {
  const std::string forced = Preferences::Instance().GetString(KeyOfLanguage);
  return forced.empty() ? GetSystemLanguageStr() : forced;
}

std::string LanguageUtil::GetSystemLanguageStr() {
  const std::string code = DeviceLanguage();
  if (code == "zh") return "CN";
  return code == "vi" ? "VN" : "EN";
}

// A forced name that is neither CN nor VN also counts as English.
int LanguageUtil::GetLocalLanguageint() {
  const std::string name = GetLocalLanguageStr();
  if (name == "CN") return kChineseNumber;
  return name == "VN" ? kVietnameseNumber : kEnglishNumber;
}

// The reverse of GetLocalLanguageint: 2 gives CN, 15 gives VN, and any other number EN.
std::string LanguageUtil::GetLanguageStr(int number) {
  if (number == kChineseNumber) return "CN";
  return number == kVietnameseNumber ? "VN" : "EN";
}

}  // namespace game
