/// The badge on a button. The red-point events carry it with a count.
#pragma once

namespace game {

enum class RedPointTypeEnum { None, Count, New, Upgrade };

}  // namespace game
