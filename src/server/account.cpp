/// The diamond ledger's one rule.
#include "server/account.h"

#include <algorithm>
#include <limits>

namespace server {

void Account::AddDiamonds(int64_t change) {
  Diamonds = static_cast<int>(std::clamp<int64_t>(Diamonds + change, 0, std::numeric_limits<int>::max()));
}

}  // namespace server
