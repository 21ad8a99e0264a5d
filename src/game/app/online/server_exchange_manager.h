/// The game's copy of what the server owns besides the save: mail, activity windows and the championship.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/app/online/mail.h"
#include "game/core/mono_singleton.h"
#include "game/player/champ_player.h"

namespace game {

class ServerReply;

/// Polls only when the user id is known at its first use.
class ServerExchangeManager : public MonoSingleton<ServerExchangeManager> {
 public:
  /// Screens share the mails; each poll replaces them.
  OrderedMap<std::string, std::shared_ptr<Mail>> LocalMailsDic;
  int MaxVolume = 50;
  std::int64_t LastCheckTime = 0;  ///< The server's clock at the last mail reply, in universal milliseconds.
  std::vector<int> LocalActivities;
  int DeltaTime = 60;  ///< Seconds between polls.
  /// Null until the save has been applied.
  std::shared_ptr<ChampPlayer> LocalPlayer;
  std::vector<ChampMember> LocalChampMembers;

  std::vector<std::shared_ptr<Mail>> LocalMails() const;
  /// Broadcasts E_MailRedPoint with the badge's kind and the count of unread mails.
  void RefreshMailRedPoint();

  void SendRefreshNormalInfo();
  void SendCheckLocalTime();
  void GetRankStateFromServer();
  void GetRankListFromServer(bool real);
  void PutPveLevelToServer();

  void ReceiveMails(const std::string& data);
  /// E_RefreshMailItem carries a `std::shared_ptr<Mail>`.
  void ReceiveMailItem(const std::string& data);
  void ReceiveChange(const std::string& data);
  void ReceiveActivity(const std::string& data);
  void ReceiveCheckLocalTime(const std::string& data);
  void ReceiveChampionShip(const std::string& data);

 private:
  struct ActivityTime;
  struct ServerExchage;
  struct ServerChampionData;

  void Init() override;
  Routine SendGetMails();
  void TakeActivityWindows(const std::vector<ActivityTime>& windows);
  void RefreshRunningActivities();
  void TakeMailOperation(const std::shared_ptr<Mail>& mail, const ServerReply& reply);
  void TakeChampionData(const ServerChampionData& reply);
};

}  // namespace game
