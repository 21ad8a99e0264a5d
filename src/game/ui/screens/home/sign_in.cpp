#include "game/ui/screens/home/sign_in.h"


namespace game {
namespace {

const Registered<SignInView, SignInControl> kTypes;

}  // namespace
}  // namespace game
