/// Every text that the player sees, looked up by key in the selected language.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/text.h"

namespace game {

/// The table is loaded by the first call that needs it, which throws when its asset is missing.
class Localization {
 public:
  /// Key -> its texts, in the order of `knownLanguages`.
  using Table = std::map<std::string, std::vector<std::string>>;
  /// Key -> text: the older format, of one language.
  using SingleTable = std::map<std::string, std::string>;

  /// While set, the table comes from the small built-in asset that the boot scene uses.
  static inline bool IsUpdate = false;
  /// Replaces the loading of an asset by name.
  static inline std::function<std::optional<std::string>(const std::string& name)> loadFunction;
  static inline std::function<void()> onLocalize;
  static inline bool localizationHasBeenSet = false;
  static constexpr bool isActive = true;

  /// Falls back to the first language, then to the key itself. Empty for an empty key.
  static std::string Get(const std::string& key);
  static std::string Localize(const std::string& key) { return Get(key); }
  /// The key's text with "{0}", "{1}" ... filled in. A text that does not fit its values is logged and given as it is.
  template <class... Values>
  static std::string Format(const std::string& key, const Values&... values) {
    return FormatList(key, {engine::FormatArgument(values)...});
  }
  static bool Exists(const std::string& key);

  /// The selected language: "CN", "EN" or "VN".
  static std::string language();
  /// Announces `E_LanguageChange`. A name that the table lacks changes nothing and gives false.
  static bool SetLanguage(const std::string& name);
  static const std::vector<std::string>& knownLanguages();
  static bool HasLanguage(const std::string& name);

  static const Table& dictionary();
  static void SetDictionary(Table table);
  /// False when the header names no language.
  static bool LoadCSV(const std::string& bytes, bool merge = false);

  /// Installs and selects a table of one language, given as "key = text" lines.
  static void Load(const std::string& languageName, const std::string& bytes);
  static void Set(const std::string& languageName, SingleTable table);
  static void Set(const std::string& key, const std::string& value);
  static void Set(const std::string& language, const std::string& key, const std::string& text);

  /// Overrides a key in every language; an empty text ends the override.
  static void ReplaceKey(const std::string& key, const std::string& val);
  static void ClearReplacements() { mReplacement.clear(); }

 private:
  static constexpr int kUnresolved = -1;

  static std::string FormatList(const std::string& key, std::initializer_list<engine::FormatArgument> values);
  static void EnsureLoaded();
  static bool LoadDictionary(const std::string& value);
  static void BeginTable(std::vector<std::string> languages);
  static int FindLanguage(const std::string& name);
  static int FindOrAddLanguage(const std::string& name);
  static void ResolveLanguage();
  static bool LoadAndSelect(const std::string& value);
  static bool SelectLanguage(const std::string& name);
  static void AnnounceLanguage();

  static inline std::vector<std::string> mLanguages;
  static inline SingleTable mOldDictionary;
  static inline Table mDictionary;
  static inline SingleTable mReplacement;
  static inline int mLanguageIndex = kUnresolved;
  static inline std::string mLanguage;
  static inline bool mMerging = false;
};

/// The language to begin with, before the player has chosen one.
struct LanguageUtil {
  /// The preference that forces a language.
  static constexpr char KeyOfLanguage[] = "ZVLanguage";

  static std::string GetLocalLanguageStr();
  static std::string GetSystemLanguageStr();
  /// The number by which the server knows the language.
  static int GetLocalLanguageint();
  static std::string GetLanguageStr(int number);
};

}  // namespace game
