/// What scripts need of the settings, the mail and the shop.
#include "engine/platform/desktop.h"
#include "game/app/online/server_exchange_manager.h"
#include "game/config/records.h"
#include "game/core/common_define.h"
#include "game/ui/screens/home/mail_detail.h"
#include "game/ui/screens/home/shop/store_box_detail.h"
#include "playtest/hand.h"
#include "playtest/opener.h"
#include "playtest/playtest.h"

namespace playtest {
namespace {

using namespace game;

constexpr int kFreeCrate = 101;

/// The switches that are on, then the quality.
std::string Settings() {
  std::vector<std::string> words;
  if (CommonDefine::IsBGSoundOpen) words.push_back("music");
  if (CommonDefine::IsFXSoundOpen) words.push_back("effects");
  if (CommonDefine::BattleFastMode) words.push_back("fast");
  words.emplace_back(EnumName(CommonDefine::Quality));
  return Join(words, " ");
}

/// How many heroes and skills a box unlocks is up to chance.
void PassUnlocks(const Arguments&) {
  constexpr float kShowSeconds = 2.5f;
  for (RunSeconds(kShowSeconds); ReadName("screen") == "TurretUnlockControl"; RunSeconds(kShowSeconds)) {
    Tap(*FindWidget("TurretUnlock/Close"));
  }
}

const Word kPassUnlocks("pass-unlocks", "", &PassUnlocks);

const Name kNames[] = {
    {"settings", &Settings},
    {"clipboard", &Desktop::Clipboard},
};

const Opener kMailDetail("MailDetailControl", [](std::optional<int> index) {
  return std::make_shared<MailDetailShowParameter>(
      ServerExchangeManager::Instance()->LocalMails().at(index.value_or(0)));
});

const Opener kBoxDetail("StoreBoxDetailControl", [](std::optional<int> sid) {
  return std::make_shared<UIStoreBoxDetailShowParameter>(SampleFactory::BoxSampleFactory.Get(sid.value_or(kFreeCrate)));
});

}  // namespace
}  // namespace playtest
