/// Loading the tables.
#include "game/config/sample_factory.h"

#include "engine/assets/assets.h"
#include "game/config/common_manager.h"
#include "game/config/records.h"
#include "game/core/messenger.h"
#include "game/core/prelude.h"
#include "game/player/player.h"

namespace game {

// Holds the tables themselves and fills them in one routine spread over several frames. InitJson
// first gathers the text of each labelled asset by name, then FillTables parses and stores the
// tables in the order of ForEachTable, where each row's Init runs as it is stored. That order
// matters, since a row may look into tables filled before its own. LoadFailed records trouble on
// the way, while InitOver turns true only when the whole run has come through.
SampleContext<JsonClass::Action> SampleFactory::ActionSampleFactory;
SampleContext<JsonClass::Activity> SampleFactory::ActivitySampleFactory;
SampleContext<JsonClass::Awards> SampleFactory::AwardsSampleFactory;
SampleContext<JsonClass::BaseSkin> SampleFactory::BaseSkinFactory;
SampleContext<JsonClass::BattleEffect> SampleFactory::BattleEffectSampleFactory;
SampleContext<JsonClass::Box> SampleFactory::BoxSampleFactory;
SampleContext<JsonClass::CameraShakeLevel> SampleFactory::CameraShakeLevelSampleFactory;
SampleContext<JsonClass::Chapter> SampleFactory::ChapterSampleFactory;
SampleContext<JsonClass::Chip> SampleFactory::ChipSampleFactory;
SampleContext<JsonClass::Condition> SampleFactory::ConditionSampleFactory;
SampleContext<JsonClass::Event> SampleFactory::EventSampleFactory;
SampleContext<JsonClass::FunctionPreview> SampleFactory::FuncionPreviewFactory;
SampleContext<JsonClass::FunctionUnlock> SampleFactory::FunctionUnlockSampleFactory;
SampleContext<JsonClass::Global> SampleFactory::GlobalSampleFactory;
SampleContext<JsonClass::Guide> SampleFactory::GuideSampleFactory;
SampleContext<JsonClass::Handbook> SampleFactory::HandbookSampleFactory;
SampleContext<JsonClass::Hero> SampleFactory::HeroSampleFactory;
SampleContext<JsonClass::Mission> SampleFactory::MissionSampleFactory;
SampleContext<JsonClass::Monster> SampleFactory::MonsterSampleFactory;
SampleContext<JsonClass::ParaControl> SampleFactory::ParaControlSampleFactory;
SampleContext<JsonClass::Paradrop> SampleFactory::ParadropSampleFactory;
SampleContext<JsonClass::PlayerBase> SampleFactory::PlayerBaseSampleFactory;
SampleContext<JsonClass::PopView> SampleFactory::PopViewSampleFactory;
SampleContext<JsonClass::Priority> SampleFactory::PrioritySampleFactory;
SampleContext<JsonClass::PVE> SampleFactory::PVESampleFactory;
SampleContext<JsonClass::Sign> SampleFactory::SignSampleFactory;
SampleContext<JsonClass::Skill> SampleFactory::SkillSampleFactory;
SampleContext<JsonClass::Star> SampleFactory::StarSampleFactory;
SampleContext<JsonClass::SubActivity> SampleFactory::SubActivitySampleFactory;
SampleContext<JsonClass::Talent> SampleFactory::TalentSampleFactory;
SampleContext<JsonClass::TalentCount> SampleFactory::TalentCountSampleFactory;
SampleContext<JsonClass::Trigger> SampleFactory::TriggerSampleFactory;
SampleContext<JsonClass::Turret> SampleFactory::TurretSampleFactory;
SampleContext<JsonClass::TurretUnlock> SampleFactory::TurretUnlockSampleFactory;
SampleContext<JsonClass::Weapon> SampleFactory::WeaponSampleFactory;

namespace {

constexpr char kTableLabel[] = "Json";

/// The tables' texts, by asset name.
using JsonDic = std::unordered_map<std::string, std::string>;

// Strips a leading UTF-8 byte order mark, three bytes that are not part of the JSON and that a
// parser may reject.
std::string DecodeBytes(std::string bytes) {
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (bytes.starts_with(kByteOrderMark)) bytes.erase(0, kByteOrderMark.size());
  return bytes;
}

/// Nothing when the table has no text. Throws when the text is no array of such records.
std::optional<Data> ParseTable(const JsonDic& jsonDic, const std::string& name) {
  const auto text = jsonDic.find(name);
  if (text == jsonDic.end()) {
    Log::Error("没有找到对应的json文件，文件名:{0}", name);
    return std::nullopt;
  }
  Data rows = Data::ParseJson(text->second, name);
  // This exception passes through GetJson and FillTables up to InitJson, so the tables after this
  // one stay empty. A table without text is milder: the others still load.
  if (!rows.IsList()) throw DataError(Format("{0}: a table is an array of rows", name));
  return rows;
}

template <class T>
std::optional<std::vector<std::shared_ptr<T>>> GetJson(const JsonDic& jsonDic) {
  // The asset must carry the record's short type name: the rows of `Talent` come from the text
  // called "Talent".
  const std::optional<Data> table = ParseTable(jsonDic, ShortTypeName(typeid(T)));
  if (!table) return std::nullopt;
  std::vector<std::shared_ptr<T>> rows;
  // The new row goes into the list first and is then read in place. Its Init does not run here but
  // later, when Combine stores it.
  for (const Data& row : table->Items()) Codec<T>::Read(row, *rows.emplace_back(std::make_shared<T>()), Reader());
  return rows;
}

void FillTables(const JsonDic& jsonDic) {
  SampleFactory::ForEachTable([&]<class T>(SampleContext<T>& table) {
    const auto rows = GetJson<T>(jsonDic);
    // Set before Combine, which merely logs when there are no rows, so the flag is what remains of
    // the failure.
    if (!rows) SampleFactory::LoadFailed = true;
    // Combine appends and clears nothing, so the tables are expected to be empty at this point.
    table.Combine(rows);
    // Turrets and heroes work out their values from the player's base as they load.
    if constexpr (std::same_as<T, JsonClass::BaseSkin>) Player::Instance()->SetCurPlayerBase();
  });
}

}  // namespace

Routine SampleFactory::InitJson() {
  // LoadFailed is not reset with the other two, so a failure from an earlier run still counts.
  InitOver = false;
  LoadPercent = 0;
  co_await NextFrame();

  const std::vector<const AssetFile*> files = Assets::Labelled(kTableLabel);
  if (files.empty()) {
    Log::Error("The label {0} holds no text asset", kTableLabel);
    LoadFailed = true;
    co_return;
  }

  // A few files in each frame, so that the loading screen keeps moving.
  constexpr std::size_t kFilesPerFrame = 12;
  JsonDic jsonDic;
  // `done` starts at 1 so that the last file brings LoadPercent to exactly 1. With 30 files the
  // routine pauses after the 12th at 0.4 and after the 24th at 0.8.
  for (std::size_t done = 1; const AssetFile* file : files) {
    // The right side of the assignment is evaluated before the subscript, so a read that throws
    // leaves no empty entry behind. ParseTable then finds no text under that name and LoadFailed
    // is set.
    Guarded([&] { jsonDic[file->Name] = DecodeBytes(file->ReadBytes()); }, file->ShortPath);
    LoadPercent = static_cast<float>(done) / files.size();
    if (done++ % kFilesPerFrame == 0) co_await NextFrame();
  }
  Log::Info("Read {0} tables", jsonDic.size());

  if (!Guarded([&] { FillTables(jsonDic); }, "Loading the tables")) {
    LoadFailed = true;
    co_return;
  }
  // The manager starts once the tables are full and before anyone is told. InitOver follows the
  // broadcast, so code that waits for the flag runs after the message has been sent.
  GeneralManager::GetManager<CommonManager>()->Init();
  Messenger::Broadcast(EGameEvent::E_JsonInitOver);
  InitOver = true;
  Log::Info("------JsonInitOver-----");
}

}  // namespace game
