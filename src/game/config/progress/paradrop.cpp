/// The columns of the supply drops.
#include "game/config/progress/paradrop.h"

#include "engine/reflect/type.h"

namespace game::JsonClass {

// Ties the columns of the supply drops and of their control rows to members. The award pool is not
// a column: CreateAward hands it AwardStr at each draw, so the text is kept as it was read.
void Paradrop::Describe(engine::Type<Paradrop>& type) {
  type.Base<JsonBase>();
  type.Field("Name", &Paradrop::Name);
  type.Field("AwardStr", &Paradrop::AwardStr);
  type.Field("LevelFrom", &Paradrop::LevelFrom);
  type.Field("LevelTo", &Paradrop::LevelTo);
  type.Field("HaveAD", &Paradrop::HaveAD);
  type.Field("Type", &Paradrop::Type);
  type.Field("Probability", &Paradrop::Probability);
  type.Field("ParaType", &Paradrop::ParaType);
}

void ParaControl::Describe(engine::Type<ParaControl>& type) {
  type.Base<JsonBase>();
  type.Field("Type", &ParaControl::Type);
}

}  // namespace game::JsonClass
