/// What a crate holds.
#include "game/config/records.h"
#include "game/core/common_define.h"
#include "game/player/awards/award_base.h"
#include "game/player/saturate.h"
#include "game/player/services/paradrop_singleton.h"

namespace game {
namespace {

using JsonClass::Global;
using JsonClass::Paradrop;

// Dividing a row's Sid by this gives its band, so 2007 and 2450 both fall in band 2. InitDic and
// ChooseRow must divide alike, or a roll would look in the wrong pool.
constexpr int kSidsPerBand = 1000;

/// A kind of crate that gives only so much of its item in a day.
struct DailyCap {
  ParadropType Kind;
  int ItemSid;
  int ParadropSingleton::*DrawnToday;
  int (*Limit)();

  bool IsReached(const ParadropSingleton& drops) const { return drops.*DrawnToday >= Limit(); }
};

constexpr DailyCap kCaps[] = {
    {ParadropType::NoAdDiamond, AwardBase::kDiamondSid, &ParadropSingleton::NoADDiamond,
     &ParadropSingleton::TotalNoADDiamond},
    {ParadropType::AdDiamond, AwardBase::kDiamondSid, &ParadropSingleton::ADDiamond,
     &ParadropSingleton::TotalADDiamond},
    {ParadropType::AdPart, CommonDefine::PartSid, &ParadropSingleton::ADPart, &ParadropSingleton::TotalADPart},
    {ParadropType::NoAdPart, CommonDefine::PartSid, &ParadropSingleton::NoADPart, &ParadropSingleton::TotalNoADPart},
};

const DailyCap* CapOf(const Paradrop& row) {
  const DailyCap* cap = std::ranges::find(kCaps, row.DropType(), &DailyCap::Kind);
  return cap == std::end(kCaps) ? nullptr : cap;
}

}  // namespace

int ParadropSingleton::TotalADDiamond() { return Global::IntValueOf(Global::kAdDropDiamondCap); }
int ParadropSingleton::TotalNoADDiamond() { return Global::IntValueOf(Global::kFreeDropDiamondCap); }
int ParadropSingleton::TotalADPart() { return Global::IntValueOf(Global::kAdDropPartCap); }
int ParadropSingleton::TotalNoADPart() { return Global::IntValueOf(Global::kFreeDropPartCap); }

// Needs the day's counters in place first, since a kind that has already reached its limit is left
// out of its band's pool.
void ParadropSingleton::InitDic() {
  for (const Row& row : SampleFactory::ParadropSampleFactory) {
    auto& pool = ProbabilityDic.GetOrAdd(row->Sid / kSidsPerBand);
    const DailyCap* cap = CapOf(*row);
    if (!cap || !cap->IsReached(*this)) pool.Set(row->ParaType, row);
  }
}

void ParadropSingleton::CreateAward() {
  const Row row = ChooseRow(BattleLevel());
  if (!row) return;
  CurParadrop = row;
  CurParadropSid = row->Sid;
  AwardDic = row->CreateAward();
  const DailyCap* cap = CapOf(*row);
  if (!cap) return;
  // The whole amount counts even when it passes the limit: at 45 of 50, an award of 10 makes 55
  // and closes the kind.
  AddTo(this->*cap->DrawnToday, AwardDic.ValueOr(cap->ItemSid));
  if (cap->IsReached(*this)) RefreshProbability(row->ParaType);
}

// A type listed for ParaIndex settles the crate without a roll. Otherwise the first matching row
// only names the band, and the roll picks from that band's pool. An empty pool gives null, and
// CreateAward then changes nothing.
ParadropSingleton::Row ParadropSingleton::ChooseRow(int level) const {
  // Above zero, because FindParadrop accepts a roll equal to the running sum, and a roll of 0
  // would pick a leading row of probability 0.
  constexpr float kLeastRoll = 0.01f;
  const int* listedType = ParaControlDic.Find(ParaIndex);
  const Row first = SampleFactory::ParadropSampleFactory.Find([&](const Paradrop& row) {
    return row.HaveAD == m_CurHaveAd && row.CheckLevel(level) && (!listedType || row.Type == *listedType);
  });
  if (!first || listedType) return first;
  const int band = first->Sid / kSidsPerBand;
  return FindParadrop(band, Random::Range(kLeastRoll, GetRangeMax(band)));
}

float ParadropSingleton::GetRangeMax(int index) const {
  float sum = 0;
  for (const auto& [kind, row] : ProbabilityDic.ValueOr(index)) {
    if (row->HaveAD == m_CurHaveAd) sum += row->Probability;
  }
  return sum;
}

// Walks the running sum: with probabilities 30, 50 and 20, a roll of 65 passes 30 and stops at 80,
// the second row. The filter must match GetRangeMax, or some rolls would find no row.
ParadropSingleton::Row ParadropSingleton::FindParadrop(int index, float random) const {
  float sum = 0;
  for (const auto& [kind, row] : ProbabilityDic.ValueOr(index)) {
    if (row->HaveAD != m_CurHaveAd) continue;
    sum += row->Probability;
    if (random <= sum) return row;
  }
  return nullptr;
}

void ParadropSingleton::RefreshProbability(int type) {
  for (auto& [band, pool] : ProbabilityDic) pool.Remove(type);
}

}  // namespace game
