/// Copying records.
#include "game/config/json_base.h"

#include "engine/reflect/type.h"
#include "game/core/tool_kit.h"

namespace game::JsonClass {

int LoopRange::SourceOf(int sid) const { return ToolKit::GetLoopSid(sid, First, Last); }

void JsonBase::Describe(engine::Type<JsonBase>& type) {
  type.Field("Sid", &JsonBase::Sid);
  type.Field("Path", &JsonBase::Path);
}

std::shared_ptr<JsonBase> JsonBase::Clone() const {
  std::shared_ptr<JsonBase> copy = Copy();
  copy->OnCloned();
  return copy;
}

// LoopSid is set between the two hooks: OnLoopCloned can already read it, while OnCloned still
// sees the value copied from the source. Sid stays that of the source row unless a hook changes
// it.
std::shared_ptr<JsonBase> JsonBase::GetLoopClone(int loopSid) const {
  std::shared_ptr<JsonBase> copy = Clone();
  copy->LoopSid = loopSid;
  copy->OnLoopCloned();
  return copy;
}

}  // namespace game::JsonClass
