/// The questions about the tables that take more than one row to answer.
#include "game/config/common_manager.h"

#include "game/config/records.h"
#include "game/core/setting.h"
#include "game/player/player.h"

namespace game {

using JsonClass::Star;

namespace {
// Constructing this object registers the manager, so it must stay although nothing here refers to
// it by name.
const GeneralManager::Registration<CommonManager> kManager;
}

// Indexes the ends of the chains once, so the tables must be loaded before this runs. The lookups
// below rely on these maps.
void CommonManager::Init() {
  for (const auto& star : SampleFactory::StarSampleFactory) {
    // Only the last row of a chain is kept, as generated stars are cloned from it.
    if (star->NextSid != 0) continue;
    // There is no early exit here: the row also goes into the map by owner, where GetStar finds it
    // for levels past the table.
    if (star->Type == Star::kMainTurretOwner) m_MaxMainTurretStar = star;
    (star->Hero() ? m_MaxHeroStarDic : m_MaxTurretStarDic)[star->Type] = star;
  }
  for (const auto& skill : SampleFactory::SkillSampleFactory) {
    if (skill->NextSid == 0 && skill->Kind != 0) m_MaxPlayerSkillDic[skill->Kind] = skill;
  }
  for (const auto& page : SampleFactory::HandbookSampleFactory) {
    // If two pages name the same monster, the later one wins.
    if (page->Sid > 0) m_MonsterHandbookDic[page->MonsterID] = page->Sid;
  }
  const auto& prices = SampleFactory::TalentCountSampleFactory;
  // Reads the last row, so the table must hold at least one.
  m_MaxTalentCount = prices[prices.Count() - 1];
}

// Relies on an owner's rows having consecutive Sids: with 100 as SidBefore, star 3 is row 103.
// Levels past TableLength are cloned from the owner's highest row and kept. Callers share the
// result, so they must not alter it. Null, with a log entry, when neither way gives a star.
std::shared_ptr<Star> CommonManager::GetStar(const StarChain& chain, int starLevel, int askerSid) {
  const int sid = chain.SidBefore + starLevel;
  std::shared_ptr<Star> star;
  if (starLevel <= chain.TableLength) {
    star = SampleFactory::StarSampleFactory.Get(sid);
  } else if (const auto highest = chain.HighestRows.find(chain.Owner); highest != chain.HighestRows.end()) {
    // A reference into the map, so filling it below also caches the star for the next request.
    std::shared_ptr<Star>& generated = m_StarDic[{chain.Owner, starLevel}];
    if (!generated) {
      generated = highest->second->GetLoopClone(sid);
      generated->SetMaxStarLevel(starLevel);
    }
    star = generated;
  }
  if (!star) Log::Info("获取指定星级失败{0}  {1}", askerSid, starLevel);
  return star;
}

std::shared_ptr<Star> CommonManager::GetTurretStarByStarLevel(const JsonClass::Turret& turret, int starLevel) {
  const int length = Setting::Instance()->TurretMaxStar;
  if (!turret.IsMainTurret()) {
    return GetStar({turret.Sid, turret.StarSid - 1, length, m_MaxTurretStarDic}, starLevel, turret.Sid);
  }
  if (!m_MaxMainTurretStar) return nullptr;
  // The start is counted back from the last row, since the variants share one chain: a last Sid of
  // 250 and a length of 50 give 200, so star 1 is row 201.
  const StarChain chain{Star::kMainTurretOwner, m_MaxMainTurretStar->Sid - length, length, m_MaxTurretStarDic};
  return GetStar(chain, starLevel, turret.Sid);
}

std::shared_ptr<Star> CommonManager::GetHeroStarByStarLevel(const JsonClass::Hero& hero, int starLevel) {
  return GetStar({hero.Sid, hero.StarSid - 1, Setting::Instance()->HeroMaxStar, m_MaxHeroStarDic}, starLevel, hero.Sid);
}

CommonManager::StarList CommonManager::GetTurretFeatureList(const JsonClass::Turret& turret, int offset,
                                                            int starCount) {
  if (starCount <= 0) {
    starCount = std::min(std::max(offset + turret.StarLevel, 1), Setting::Instance()->StarAttributeRowCount);
  }
  const int lookAhead = offset > 0 ? offset + 1 : 0;
  // With an offset of 2, star level 10 and 5 rows, this is 3 + 10 - 5 = 8, and the list runs from
  // 8 to 12. Low levels are held at 1.
  const int first = std::max(lookAhead + turret.StarLevel - starCount, 1);
  StarList stars;
  // A star that is not found stays in the list as null, so the size always equals starCount.
  for (int i = 0; i < starCount; ++i) stars.push_back(GetTurretStarByStarLevel(turret, first + i));
  return stars;
}

CommonManager::StarList CommonManager::GetHeroFeatureList(const JsonClass::Hero& hero) {
  if (hero.Quality == JsonClass::Hero::kTopQuality) return {};

  constexpr int kLookAhead = 3;
  const int wanted = Setting::Instance()->StarAttributeRowCount;
  // At star level 10 with 5 rows wanted the search starts at 8; at level 1 the result of -1 is
  // raised to 1.
  const int first = std::max(hero.StarLevel - wanted + kLookAhead, 1);
  // Past the table every second star adds something, or else none ever will.
  const int last = std::max(first, Setting::Instance()->HeroMaxStar) + 2 * wanted;
  StarList stars;
  // The upper bound is needed because generated stars have no end, and a hero whose stars add
  // nothing would keep the loop running.
  for (int level = first; level <= last && std::ssize(stars) < wanted; ++level) {
    const auto star = GetHeroStarByStarLevel(hero, level);
    if (!star) break;
    if (!star->NoAddditon) stars.push_back(star);
  }
  return stars;
}

std::shared_ptr<JsonClass::Skill> CommonManager::GetSkillByKindAndLevel(int kind, int level) const {
  const auto highest = m_MaxPlayerSkillDic.find(kind);
  if (highest == m_MaxPlayerSkillDic.end()) return nullptr;
  // Works on a clone so that the table's row keeps its level. Apart from Level, the result carries
  // the last row's values.
  auto skill = highest->second->Clone();
  skill->Level = level;
  return skill;
}

int CommonManager::GetTalentCountCost(int upNum) const {
  if (!m_MaxTalentCount) return 0;
  // Counts beyond the table pay the last price: with a highest Sid of 50, an upNum of 0 asks for
  // 1, 49 asks for 50, and 80 also asks for 50.
  return SampleFactory::TalentCountSampleFactory.At(std::min(m_MaxTalentCount->Sid - 1, upNum) + 1).Cost;
}

std::shared_ptr<JsonClass::Sign> CommonManager::GetSign(int signNum) const {
  constexpr int kDaysPerWeek = 7;
  constexpr JsonClass::LoopRange kRepeatingDays{70, 174};
  // Turns the day of the week into a running day: day 3 after 2 signed weeks is 3 + 14 = 17.
  const int day = signNum + Player::Instance()->SignedWeek * kDaysPerWeek;
  return SampleFactory::SignSampleFactory.Get(kRepeatingDays.SourceOf(day));
}

std::shared_ptr<JsonClass::Handbook> CommonManager::GetHandbookSid(const JsonClass::Fightable* monster) const {
  if (!monster) {
    Log::Info("monter为空");
    return nullptr;
  }
  // The map holds the page's Sid, not the page, so a second lookup fetches the row. A monster
  // without a page gives null and no log entry.
  const auto page = m_MonsterHandbookDic.find(monster->Sid);
  return page == m_MonsterHandbookDic.end() ? nullptr : SampleFactory::HandbookSampleFactory.Get(page->second);
}

}  // namespace game
