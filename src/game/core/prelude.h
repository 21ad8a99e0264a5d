/// What nearly every game file needs of the engine, under its short names.
#pragma once

#include "engine/base/callback.h"
#include "engine/base/log.h"
#include "engine/base/ordered_map.h"
#include "engine/base/random.h"
#include "engine/base/text.h"
#include "engine/base/time.h"
#include "engine/math/math.h"
#include "engine/reflect/type.h"
#include "engine/scene/component.h"

namespace game {
using namespace engine;
}  // namespace game
