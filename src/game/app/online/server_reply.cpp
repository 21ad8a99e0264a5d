/// Flat replies and the shared reactions to them.
#include "game/app/online/server_reply.h"

#include "engine/platform/preferences.h"
#include "game/app/prompts.h"
#include "game/core/text/localization.h"
#include "game/player/player.h"
#include "game/player/save/zv_save_data.h"
#include "game/ui/framework/ui_manager.h"

namespace game {
namespace {

// A text that does not parse as a save counts as no match, so the caller needs only this one check
// before it writes anything.
bool IsSaveOf(const std::string& userId, const std::string& json) {
  const std::optional<ZV::ZVSaveData> save = ZV::ZVSaveData::Parse(json);
  return save && save->UserID == userId;
}

void ReplaceLocalSave(const std::string& json) {
  Player* player = Player::Instance();
  if (!IsSaveOf(player->UserID, json)) return Log::Error("The server's record is no save of this user; it is ignored");
  player->SavePlayerData(json);
  // Cleared after SavePlayerData, so that nothing this call does to the flag can outlast it.
  player->IsNeedSaveData = false;  // Or the pause at quitting would write over it.
  Preferences::Instance().Flush();
}

}  // namespace

ServerReply::ServerReply(const std::string& json) {
  const Data reply = Data::ParseJson(json);
  if (!reply.IsMap()) reply.Fail("the reply is no JSON object");
  for (const Data& entry : reply.Entries()) {
    if (!entry.IsNull()) m_Values[entry.Key()] = entry.AsText();
  }
}

std::optional<std::string> ServerReply::Find(const std::string& key) const {
  return Has(key) ? std::optional(m_Values.at(key)) : std::nullopt;
}

std::optional<int> ServerReply::FindInt(const std::string& key) const { return Parse<int>(Find(key).value_or("")); }

void TakeDiamondTotal(const ServerReply& reply) {
  // The number replaces the total and is not added to it; without one the player's diamonds stay
  // as they are.
  if (const auto total = reply.FindInt("Diamond")) Player::Instance()->SetTotalDiamond(*total);
}

void ToastFrom(const ServerReply& reply, const std::string& key) {
  if (const auto text = reply.Find(key)) UIManager::Instance()->PopWarningView(*text);
}

void ShowRefusal(const ServerReply& reply) {
  const auto notice = reply.Find("Notice");
  const auto save = reply.Find("Player");
  // A "Player" record without a "Notice" ends here too: nothing is shown and the local save is
  // left alone.
  if (!notice || !save) return ToastFrom(reply, "Notice");
  // The save is replaced before the dialog opens, because both of its buttons quit. A record of
  // another user is only logged, and the dialog still follows.
  ReplaceLocalSave(*save);
  TellAndQuit(Localization::Get("Tip_Notice"), *notice);
}

}  // namespace game
