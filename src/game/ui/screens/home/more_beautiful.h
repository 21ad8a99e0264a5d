/// The side panel: the ways to the secondary screens, and the games that the server promotes.
#pragma once

#include <map>

#include "game/config/records_fwd.h"
#include "game/core/red_point_type.h"
#include "game/ui/framework/screen.h"

namespace engine {
class RectTransform;
class Texture;
}  // namespace engine

namespace game {

/// One promoted game of the server's reply. `Icon` and `BG` are the addresses of its pictures.
struct MoreBeautyItemGetItem {
  std::string Icon;
  std::string BG;
  std::string DownloadUrl;
  std::string Name;
  std::string Tip;
  /// A picture has arrived since its row last looked.
  bool IsDirty = false;

  static void Describe(Type<MoreBeautyItemGetItem>& type);
};

class MoreBeautyItem : public ViewBind::Context {
 public:
  Property<std::shared_ptr<Sprite>> IconProperty;
  Property<std::shared_ptr<Sprite>> BGProperty;
  Property<std::string> DownloadUrlProperty;
  Property<std::string> NameProperty;
  Property<std::string> TipProperty;

  static void Describe(Type<MoreBeautyItem>& type);

  void RefreshMoreBeautyItem(MoreBeautyItemGetItem& record);
  void DownloadOtherGame();
};

class MoreBeautifulControl;

class MoreBeautifulrView : public ViewOf<MoreBeautifulrView, MoreBeautifulControl> {
 public:
  using Promotion = std::shared_ptr<MoreBeautyItemGetItem>;

  /// Seconds between two requests for the promotions.
  static inline int DeltaTime = 900;
  static inline std::vector<Promotion> MoreBeautyItems;
  /// The pictures downloaded in this run, by address.
  static inline std::map<std::string, std::shared_ptr<Texture>> ImageDic;
  /// The panel is open, and the battle refuses to resume.
  static inline bool IsShow = false;

  Handle<RectTransform> Content;
  Handle<SceneObject> Change;
  Handle<SceneObject> RealName;

  static void Describe(Type<MoreBeautifulrView>& type);

  static void GetRefreshMoreWonderfulCallBack(const std::string& data);
  /// Starts a download for each picture that is not here yet.
  void CheckDownLoadImage();

 private:
  void OnCreated() override;
  static Routine SendGetMails();
  static void GetRefreshMoreWonderful();
  static Routine DownLoadImage(Promotion record, std::string address);
};

/// It is shown once and for good: `IsOpen` alone opens and closes it.
class MoreBeautifulControl : public ControlOf<MoreBeautifulrView> {
 public:
  Property<bool> IsOpenProperty;
  Property<Color> SignColorProperty;
  Property<std::string> MissionColorProperty;
  Property<bool> HasMailProperty;
  Property<bool> HasMissionProperty;
  Property<bool> RealNamedProperty;
  Property<bool> UnlockRealNameProperty;
  Property<bool> UnlockChangeProperty;
  Property<bool> UnlockMailProperty;
  Property<bool> UnlockMissionProperty;
  Property<bool> UnlockSignProperty;
  Property<int> MailsCountProperty;
  Collection<MoreBeautyItem> MoreBeautyList;

  using ControlOf::ControlOf;
  static void Describe(Type<MoreBeautifulControl>& type);

  void Show(ShowParameter parameter) override;
  void OnClickClose();
  void ToMail();
  void ToMission();
  void ToChange();
  void ToSignIn();
  void ToHandBook();
  void ToRealNameVerified();
  void ToSetting();

 private:
  void SetOpen(bool isOpen);
  void ToMoreWonderful(bool isopen);
  void Refresh();
  void RefreshUnlock(FunctionEnum function = {});
  void RefreshMailRedPoint(RedPointTypeEnum type, int count);
  void RefreshMissionRedPoint();
};

}  // namespace game
