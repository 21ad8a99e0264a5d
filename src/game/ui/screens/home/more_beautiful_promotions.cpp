/// The side panel's promoted games: their list, their pictures and their rows.
#include <algorithm>
#include <fstream>

#include "engine/platform/data_folder.h"
#include "engine/platform/desktop.h"
#include "engine/platform/http.h"
#include "engine/render/texture.h"
#include "engine/ui/sprite.h"
#include "game/app/online/http_client.h"
#include "game/core/messenger.h"
#include "game/core/tool_kit.h"
#include "game/player/user_request.h"
#include "game/ui/screens/home/more_beautiful.h"

namespace game {
namespace {

const Registered<MoreBeautyItem> kTypes;

// The outer object of the server's reply. The field name has to match the reply's key.
struct MoreBeautyItemGetItemList {
  std::vector<MoreBeautyItemGetItem> MoreGameList;

  static void Describe(Type<MoreBeautyItemGetItemList>& type) {
    type.Field("MoreGameList", &MoreBeautyItemGetItemList::MoreGameList);
  }
};

/// The server chooses the name, and the folder also holds the save. None of the game's own files is a picture.
bool IsPictureFileName(const std::string& name) {
  // The parameter is an unsigned char because `std::isalnum` is undefined for negative values,
  // which a plain char can hold for non-ASCII bytes. No path separator is accepted, so the name
  // cannot lead out of the folder.
  const auto isPlain = [](unsigned char c) { return std::isalnum(c) || c == '.' || c == '_' || c == '-'; };
  const std::string extension = ToLower(std::filesystem::path(name).extension().string());
  // "ad_1.PNG" passes, as the extension was lowered first. An empty name and a bare ".png" both
  // fail, because neither has an extension in the sense of `std::filesystem`.
  return std::ranges::all_of(name, isPlain) && (extension == ".png" || extension == ".svg");
}

// A refused name or a failed write costs only the file: the caller has already put the picture
// into `ImageDic`.
void WritePictureFile(const std::string& address, const Texture& picture) {
  const std::string name = ToolKit::GetImageName(address);
  if (!IsPictureFileName(name)) return;
  std::ofstream file(DataFolder::Current() / name, std::ios::binary | std::ios::trunc);
  // The flush is part of the test, since buffered bytes might otherwise fail only in the
  // destructor, which reports nothing.
  if (!(file << picture.Encoded() << std::flush)) Log::Warning("Cannot write the picture {0}", name);
}

/// A picture that has not arrived leaves the sprite as it is.
void ShowPicture(Property<std::shared_ptr<Sprite>>& sprite, const std::string& address, bool isDirty) {
  const auto picture = MoreBeautifulrView::ImageDic.find(address);
  if (picture == MoreBeautifulrView::ImageDic.end()) return;
  // Textures are compared by pointer, so a refill that brings the same picture keeps its sprite,
  // while a row reused for another promotion gets a new one.
  const bool isShown = sprite.GetValue() && sprite.GetValue()->GetTexture() == picture->second;
  if (isDirty || !isShown) sprite = std::make_shared<Sprite>(picture->second);
}

}  // namespace

void MoreBeautyItemGetItem::Describe(Type<MoreBeautyItemGetItem>& type) {
  type.Field("Icon", &MoreBeautyItemGetItem::Icon);
  type.Field("BG", &MoreBeautyItemGetItem::BG);
  type.Field("DownloadUrl", &MoreBeautyItemGetItem::DownloadUrl);
  type.Field("Name", &MoreBeautyItemGetItem::Name);
  type.Field("Tip", &MoreBeautyItemGetItem::Tip);
}

void MoreBeautyItem::Describe(Type<MoreBeautyItem>& type) {
  type.Field("IconProperty", &MoreBeautyItem::IconProperty);
  type.Field("BGProperty", &MoreBeautyItem::BGProperty);
  type.Field("DownloadUrlProperty", &MoreBeautyItem::DownloadUrlProperty);
  type.Field("NameProperty", &MoreBeautyItem::NameProperty);
  type.Field("TipProperty", &MoreBeautyItem::TipProperty);
  type.Method("DownloadOtherGame", &MoreBeautyItem::DownloadOtherGame);
}

void MoreBeautyItem::RefreshMoreBeautyItem(MoreBeautyItemGetItem& record) {
  // The mark is read and cleared once, before either picture, so that the icon and the background
  // both see the same value.
  const bool isDirty = std::exchange(record.IsDirty, false);
  ShowPicture(IconProperty, record.Icon, isDirty);
  ShowPicture(BGProperty, record.BG, isDirty);
  DownloadUrlProperty = record.DownloadUrl;
  NameProperty = record.Name;
  TipProperty = record.Tip;
}

void MoreBeautyItem::DownloadOtherGame() { Desktop::OpenAddress(DownloadUrlProperty); }

// Asks at once and then every `DeltaTime` seconds, 900 being 15 minutes. The value is read anew in
// each round, so a change counts from the next wait.
Routine MoreBeautifulrView::SendGetMails() {
  for (;;) {
    GetRefreshMoreWonderful();
    co_await Seconds(static_cast<float>(DeltaTime));
  }
}

void MoreBeautifulrView::GetRefreshMoreWonderful() {
  HttpClient::Instance()->Get(UserRequest("GetMoreGame"), HttpResponseType::MoreWonderFul);
}

// Each reply replaces the whole list. Downloads still running share ownership of their old
// records, so clearing the list does not pull these away from them. The broadcast starts the
// missing downloads; the rows themselves change at the panel's next `Refresh`.
void MoreBeautifulrView::GetRefreshMoreWonderfulCallBack(const std::string& data) {
  const auto reply = FromJson<MoreBeautyItemGetItemList>(data);
  MoreBeautyItems.clear();
  for (const auto& record : reply.MoreGameList)
    MoreBeautyItems.push_back(std::make_shared<MoreBeautyItemGetItem>(record));
  Messenger::Broadcast(EGameEvent::E_DownLoadImage);
}

// Only a successful download enters `ImageDic`, so an address that failed is tried again after the
// next reply.
void MoreBeautifulrView::CheckDownLoadImage() {
  for (const Promotion& record : MoreBeautyItems) {
    for (const std::string& address : {record->Icon, record->BG}) {
      if (!address.empty() && !ImageDic.contains(address)) Start(DownLoadImage(record, address));
    }
  }
}

// Both parameters are taken by value because the routine outlives the call: the caller's address
// is a temporary copy that is gone before the response arrives.
Routine MoreBeautifulrView::DownLoadImage(Promotion record, std::string address) {
  constexpr float kTimeoutSeconds = 30;
  const auto response = http::Send({.Url = address, .TimeoutSeconds = kTimeoutSeconds});
  while (!response->IsDone) co_await NextFrame();

  const auto picture = response->Succeeded() ? Texture::FromBytes(response->Body) : nullptr;
  if (!picture) {
    const std::string error = response->Succeeded() ? "not a picture" : response->Error;
    Log::Warning("[地址在ZV-Global-adsBanner中配置]图片下载失败: {0}：{1}", error, address);
    co_return;
  }
  ImageDic[address] = picture;
  WritePictureFile(address, *picture);
  // Set after the picture is stored, so a row that sees the mark also finds the picture. If a
  // newer reply has replaced this record, the new one still finds the picture by its address.
  record->IsDirty = true;
}

}  // namespace game
