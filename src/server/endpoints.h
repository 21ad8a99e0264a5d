/// The endpoints' handlers. Each fills in `call.Reply` or throws a `Refusal`.
#pragma once

#include "server/call.h"

namespace server {

// identity.cpp
void UserIdCheck(Call& call);
void Login(Call& call);
void Save(Call& call);
void ServerData(Call& call);
void DeleteAccount(Call& call);
void UserIdReplace(Call& call);
void AdultCheck(Call& call);
void IdCardCheck(Call& call);
void BindAccount(Call& call);
void PhoneBind(Call& call);
void SwitchAccount(Call& call);
void SwitchPhone(Call& call);

// economy.cpp
void DiamondChange(Call& call);
void BookRecords(Call& call);
void ShopBuy(Call& call);
void FreshBoxCount(Call& call);
void GetActivityReward(Call& call);
void GetGiftCode(Call& call);

// news.cpp
void GetDataInfo(Call& call);
void OperMail(Call& call);
void GetMoreGame(Call& call);
void GetVersion(Call& call);
/// For requests that need nothing but a yes.
void Acknowledge(Call& call);
/// Puts one of the content's letters into the player's mailbox.
Mail& Deliver(Call& call, const std::string& id, const std::string& letter);

// championship.cpp
void GetGroupRankState(Call& call);
void ChangeName(Call& call);
void JoinGroupRank(Call& call);
void GetGroupRankList(Call& call);
void UpGroupRank(Call& call);
/// Mails the prize of a group whose time is up, and leaves the group.
void SettleGroup(Call& call);

}  // namespace server
