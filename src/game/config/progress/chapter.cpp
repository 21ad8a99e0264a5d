/// Where the player stands in a chapter. The first has 20 levels, the second 30, and every later one 50.
#include "game/config/progress/chapter.h"

#include "engine/reflect/type.h"
#include "game/config/progress/pve.h"
#include "game/core/text/localization.h"
#include "game/player/services/pve_manager.h"

namespace game::JsonClass {
namespace {

constexpr int kFirstChapterLength = 20;
constexpr int kSecondChapterLength = 30;
constexpr int kChapterLength = 50;

const PVE& CurrentLevel() {
  return engine::Require(GeneralManager::GetManager<PVEManager>()->CurrentPVE, "the current level");
}

}  // namespace

void Chapter::Describe(engine::Type<Chapter>& type) {
  type.Base<JsonBase>();
  type.Field("Name", &Chapter::Name);
  type.Field("Icon", &Chapter::Icon);
  type.Field("Scene", &Chapter::Scene);
  type.Field("BGM", &Chapter::BGM);
  type.Field("Type", &Chapter::Type);
}

// The first two chapters together are as long as one of the others.
int Chapter::SidOfLevel(int level) { return (level - 1) / kChapterLength + 2; }

int Chapter::TotalCount() const {
  if (Sid == 1) return kFirstChapterLength;
  return Sid == 2 ? kSecondChapterLength : kChapterLength;
}

int Chapter::CurIndex() const {
  if (IsFinished()) return TotalCount();
  const int level = CurrentLevel().Level - (Sid == 2 ? kFirstChapterLength : 0);
  return (level - 1) % TotalCount() + 1;
}

bool Chapter::IsFinished() const { return Sid < CurrentLevel().ChapterSid; }

bool Chapter::IsUnlocked() const { return Sid <= CurrentLevel().ChapterSid; }

std::string Chapter::GetShowName() const { return Localization::Format(Name, Sid); }

}  // namespace game::JsonClass
