/// Login, the server's copy of the save, and the save upload.
#pragma once

#include <memory>
#include <string>

#include "game/core/general_manager.h"

namespace game {

namespace ZV {
struct ZVSaveData;
}

class LoginManager : public IManager {
 public:
  /// These hide the side panel's gift-code and real-name entries.
  bool GiftUse = false;
  bool IDCertifyUse = false;

  LoginManager();
  ~LoginManager() override;

  void Initialize() override { SetServerURL(); }
  void UnInitialize() override {}
  void RegistNetHandler() override {}

  /// The server's copy from the last successful login; an empty record until then.
  ZV::ZVSaveData& ServerSaveData() { return *m_ServerSaveData; }
  /// The save chosen for this run.
  ZV::ZVSaveData& CacheSaveData() { return *m_CacheSaveData; }
  const std::string& OldUserID() const { return m_OldUserID; }

  void SetServerURL();
  void Login();
  void Save(const std::string& json);
  void DeletPlayerSaveData();
  /// Has the next login first move the account of this id, if the device holds a save of it.
  void SetOldUserID(const std::string& oldUserId);

  void OnLoginSuccess(const std::string& data);
  void OnBindDateRsp(const std::string& data);
  void ReceiveSaveDataAfterSave(const std::string& data);

 private:
  std::unique_ptr<ZV::ZVSaveData> m_ServerSaveData;
  std::unique_ptr<ZV::ZVSaveData> m_CacheSaveData;
  std::string m_LoginURL;
  std::string m_BindDataURL;
  std::string m_SaveURL;
  std::string m_DeleteURL;
  std::string m_OldUserID;
  bool m_NeedBindData = false;
};

}  // namespace game
