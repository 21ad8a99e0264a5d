/// Drawing from an award string.
#include "game/config/progress/award_pool.h"

#include "game/player/awards/create_award.h"

namespace game {

void AwardPool::Parse(int ownerSid, const std::string& awardStr) {
  m_Groups = std::make_shared<const std::vector<CreateAwardGroup>>(ToolKit::GetAwardList(ownerSid, awardStr));
}

// The text is read only when nothing has been parsed yet. After that a different text has no
// effect until Parse is called again.
AwardCounts AwardPool::Draw(int ownerSid, const std::string& awardStr) {
  if (!m_Groups) Parse(ownerSid, awardStr);
  return ToolKit::CreateAward(*m_Groups);
}

}  // namespace game
