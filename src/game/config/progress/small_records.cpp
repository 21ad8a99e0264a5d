/// The columns of the small records.
#include "game/config/progress/small_records.h"

#include "engine/reflect/type.h"
#include "game/config/sample_factory.h"

namespace game::JsonClass {

// Ties the columns of several small tables to members and answers two lookups on them. Each
// Describe passes on JsonBase first; members it leaves out, such as IsUnlocked, are not filled
// from the table.
void Global::Describe(engine::Type<Global>& type) {
  type.Base<JsonBase>();
  type.Field("IntValue", &Global::IntValue);
  type.Field("StringValue", &Global::StringValue);
}

// Looks the row up at each call and keeps no copy. A missing row reads the same as one whose value
// is 0.
int Global::IntValueOf(int sid) {
  const auto row = SampleFactory::GlobalSampleFactory.Get(sid);
  return row ? row->IntValue : 0;
}

void Sign::Describe(engine::Type<Sign>& type) {
  type.Base<JsonBase>();
  type.Field("AwardStr", &Sign::AwardStr);
  type.Field("AwardCount", &Sign::AwardCount);
}

void BaseSkin::Describe(engine::Type<BaseSkin>& type) {
  type.Base<JsonBase>();
  type.Field("PathFirst", &BaseSkin::PathFirst);
  type.Field("PathSecond", &BaseSkin::PathSecond);
  type.Field("IconPath", &BaseSkin::IconPath);
  type.Field("Name", &BaseSkin::Name);
  type.Field("ColumnPath", &BaseSkin::ColumnPath);
  type.Field("DeathPrefab1", &BaseSkin::DeathPrefab1);
  type.Field("DeathPrefab2", &BaseSkin::DeathPrefab2);
  type.Field("DeathPrefab3", &BaseSkin::DeathPrefab3);
}

// Index 1 gives the second prefab and 2 the third; any other index, 0 included, gives the first.
// The reference is valid only as long as the row.
const std::string& BaseSkin::GetDeathPrefab(int wallIndex) const {
  if (wallIndex == 1) return DeathPrefab2;
  return wallIndex == 2 ? DeathPrefab3 : DeathPrefab1;
}

void PopView::Describe(engine::Type<PopView>& type) {
  type.Base<JsonBase>();
  type.Field("Name", &PopView::Name);
}

// The row names its function by Sid alone, which FunctionType casts, so the Sids must match the
// values of FunctionEnum.
void FunctionUnlock::Describe(engine::Type<FunctionUnlock>& type) {
  type.Base<JsonBase>();
  type.Field("Level", &FunctionUnlock::Level);
}

// Level is text here, whereas FunctionUnlock reads a column of that name as a number.
void FunctionPreview::Describe(engine::Type<FunctionPreview>& type) {
  type.Base<JsonBase>();
  type.Field("Level", &FunctionPreview::Level);
  type.Field("Name", &FunctionPreview::Name);
  type.Field("Conditions", &FunctionPreview::Conditions);
  type.Field("Judge", &FunctionPreview::Judge);
  type.Field("TargetSid", &FunctionPreview::TargetSid);
  type.Field("IconColor", &FunctionPreview::IconColor);
  type.Field("Type", &FunctionPreview::Type);
  type.Field("Icon", &FunctionPreview::Icon);
  type.Field("InfoKey", &FunctionPreview::InfoKey);
  type.Field("SpecialInfo", &FunctionPreview::SpecialInfo);
}

}  // namespace game::JsonClass
