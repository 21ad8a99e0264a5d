/// Finds the mistakes in the texts.
#include "game/core/text/text_check.h"

#include <set>

#include "engine/ui/text/font.h"
#include "engine/ui/text/text_layout.h"
#include "game/core/text/localization.h"
#include "game/core/text/ui_localize.h"

namespace game {
namespace {

// Compares each text of the table with the first language's and with the font, and the keys used
// in a scene with the table. Slot numbers are gathered as sets, so a translation may reorder or
// repeat its slots but not drop or add one. Each mistake becomes a line of the returned list, and
// the check goes on.
std::set<int> SlotsOf(const std::string& text) {
  std::set<int> slots;
  // Escaped braces go first, so that "{{0}}" counts as no slot.
  const std::vector<std::string> pieces = Split(ReplaceAll(text, "{{", ""), '{');
  // Piece 0 stands before the first brace: "Kill {0} of {1}" splits into "Kill ", "0} of " and
  // "1}", which gives slots 0 and 1.
  for (std::size_t i = 1; i < pieces.size(); ++i) {
    const std::size_t end = pieces[i].find_first_of(":}");
    if (end == std::string::npos) continue;
    if (const auto slot = Parse<int>(pieces[i].substr(0, end))) slots.insert(*slot);
  }
  return slots;
}

std::string CharactersWithoutGlyph(const std::string& text) {
  std::u32string characters = DecodeUtf8(text);
  std::erase_if(characters, [](char32_t code) { return TakesNoRoom(code) || Font::Get(false).HasGlyph(code); });
  return EncodeUtf8(characters);
}

}  // namespace

std::vector<std::string> CheckTextTable() {
  std::vector<std::string> faults;
  const std::vector<std::string> languages = Localization::knownLanguages();
  for (const auto& [key, texts] : Localization::dictionary()) {
    for (std::size_t i = 0; i < languages.size(); ++i) {
      // `at` throws if a key has fewer texts than there are languages.
      const std::string& text = texts.at(i);
      const auto report = [&](const std::string& fault) {
        faults.push_back(Format("text {0} ({1}) {2}", key, languages[i], fault));
      };
      // An empty text is reported once, as missing, and not for its lack of slots too.
      if (text.empty()) {
        report("is missing");
      } else if (SlotsOf(text) != SlotsOf(texts.front())) {
        report("has other {n} slots than in " + languages.front());
      }
      if (const std::string lacking = CharactersWithoutGlyph(text); !lacking.empty()) {
        report("has no glyph for " + lacking);
      }
    }
  }
  return faults;
}

std::vector<std::string> CheckTextKeys(const SceneObject& root) {
  std::vector<std::string> faults;
  for (const auto& localize : root.GetComponentsInChildren<UILocalize>(Search::IncludeInactive)) {
    const std::string key = localize->EffectiveKey();
    // A label without a key of its own is checked by the text it shows.
    if (!key.empty() && !Localization::Exists(key)) {
      faults.push_back(Format("{0}: no text has the key {1}", localize->Owner()->Path(), key));
    }
  }
  return faults;
}

}  // namespace game
