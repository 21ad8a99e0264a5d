#include "game/ui/screens/home/mail.h"

namespace game {
namespace {

// TODO: stand-in
const Registered<MailView, MailControl> kTypes;

}  // namespace
}  // namespace game
