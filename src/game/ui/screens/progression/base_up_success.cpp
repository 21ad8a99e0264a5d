#include "game/ui/screens/progression/base_up_success.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<BaseUpSuccessView, BaseUpSuccessControl> kTypes;

}  // namespace
}  // namespace game
