/// Reads settings/app.yaml.
#include "game/app/app_settings.h"

#include "engine/assets/assets.h"

namespace game {

// Maps the keys of the settings file to the fields of AppSettings, then reads and checks them
// once. Describe gives the reader the table of names, and Get runs it on first use and hands out
// the same object from then on.
void AppSettings::Describe(Type<AppSettings>& type) {
  type.Field("ApplicationVersion", &AppSettings::ApplicationVersion);
  type.Field("ServerURL", &AppSettings::ServerURL);
  type.Field("ScrambleModulus", &AppSettings::ScrambleModulus);
  type.Field("AdvertApplicationId", &AppSettings::AdvertApplicationId);
  type.Field("AdvertKey", &AppSettings::AdvertKey);
  type.Field("AndroidID", &AppSettings::AndroidID);
  type.Field("IosID", &AppSettings::IosID);
  type.Field("OverSeaAndriodID", &AppSettings::OverSeaAndriodID);
  type.Field("OverSeaIosID", &AppSettings::OverSeaIosID);
  type.Field("UserAgreementURL", &AppSettings::UserAgreementURL);
  type.Field("PrivacyPolicyURL", &AppSettings::PrivacyPolicyURL);
  type.Field("MobPrivacyPolicyURL", &AppSettings::MobPrivacyPolicyURL);
}

const AppSettings& AppSettings::Get() {
  // The static is initialised by one thread while others wait. If the lambda throws, it stays
  // uninitialised and the next call reads the file again.
  static const AppSettings settings = [] {
    constexpr int kByteValues = 256;
    const Data file = Assets::ReadSettings("app");
    const auto read = FromData<AppSettings>(file, StrictReader());
    // The field's default of 0 is refused too, so no caller of Get sees a modulus below 1; 1 and
    // 256 themselves pass.
    if (read.ScrambleModulus < 1 || read.ScrambleModulus > kByteValues) {
      file.Fail("settings/app.yaml needs a ScrambleModulus from 1 to 256");
    }
    return read;
  }();
  return settings;
}

}  // namespace game
