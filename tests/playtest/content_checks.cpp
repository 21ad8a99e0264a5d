/// Every template, scene and sprite loads, and every text can be shown in every language.
#include "playtest/content_checks.h"

#include <regex>
#include <set>

#include "engine/assets/scenes.h"
#include "engine/assets/template.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text/font.h"
#include "game/core/text/localization.h"
#include "game/core/text/ui_localize.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using namespace engine;
using game::Localization;

template <class T>
void LoadAll() {
  for (const AssetFile* file : Assets::OfKind(T::kKind)) Assets::Load<T>(file->Name);
}

void CheckScenes() {
  for (const AssetFile* file : Assets::OfKind("scenes")) Guarded([&] { Scenes::Check(file->Name); });
}

void CheckGlyphs(const std::string& text, const std::string& place) {
  for (const char32_t code : DecodeUtf8(text)) {
    if (code >= U' ' && !Font::Get(false).HasGlyph(code)) {
      Log::Error("{0}: the font has no U+{1:X4}", place, static_cast<int>(code));
    }
  }
}

std::set<std::string> SlotsOf(const std::string& text) {
  static const std::regex slot(R"(\{(\d+)[^}]*\})");
  return {std::sregex_token_iterator(text.begin(), text.end(), slot, 1), {}};
}

void CheckTexts() {
  const std::vector<std::string>& languages = Localization::knownLanguages();
  for (const auto& [key, texts] : Localization::dictionary()) {
    for (std::size_t index = 0; index < languages.size(); ++index) {
      const std::string place = Format("the text {0} in {1}", key, languages[index]);
      if (index >= texts.size() || texts[index].empty()) {
        Log::Error("{0} is missing", place);
        continue;
      }
      if (SlotsOf(texts[index]) != SlotsOf(texts.front())) Log::Error("{0} has other slots than in {1}", place, languages[0]);
      CheckGlyphs(texts[index], place);
    }
  }
}

void CheckCaptions(const AssetFile& file, SceneObject& prototype) {
  for (const game::UILocalize* caption : prototype.GetComponentsInChildren<game::UILocalize>(Search::IncludeInactive)) {
    if (caption->key.empty() || Localization::Exists(caption->key)) continue;
    Log::Error("{0}: {1}: there is no text '{2}'", file.ShortPath, caption->Owner()->Path(), caption->key);
  }
  for (const Label* label : prototype.GetComponentsInChildren<Label>(Search::IncludeInactive)) {
    CheckGlyphs(label->Text(), Format("{0}: {1}", file.ShortPath, label->Owner()->Path()));
  }
}

const ContentCheck kChecks[] = {
    {"templates", &LoadAll<Template>},
    {"scenes", &CheckScenes},
    {"sprites", &LoadAll<Sprite>},
    {"texts", &CheckTexts},
    {"captions", [] { ForEachPrototype(&CheckCaptions); }},
};

}  // namespace

void ForEachPrototype(const std::function<void(const AssetFile&, SceneObject&)>& visit) {
  for (const AssetFile* file : Assets::OfKind(Template::kKind)) {
    std::shared_ptr<Template> loaded;
    try {
      loaded = Assets::Require<Template>(file->Name);
    } catch (const std::exception&) {
      continue;
    }
    Guarded([&] { visit(*file, *loaded->Prototype()); }, file->ShortPath);
  }
}

}  // namespace playtest
