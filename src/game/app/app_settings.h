/// The settings of the build, from settings/app.yaml, which explains each.
#pragma once

#include <string>
#include <vector>

#include "game/core/prelude.h"

namespace game {

struct AppSettings {
  std::string ApplicationVersion;
  std::string ServerURL;
  int ScrambleModulus = 0;

  std::string AdvertApplicationId;
  std::string AdvertKey;
  std::vector<std::string> AndroidID;
  std::vector<std::string> IosID;
  std::vector<std::string> OverSeaAndriodID;
  std::vector<std::string> OverSeaIosID;

  std::string UserAgreementURL;
  std::string PrivacyPolicyURL;
  std::string MobPrivacyPolicyURL;

  static void Describe(Type<AppSettings>& type);

  /// Read on first use. Throws on a mistake in the file.
  static const AppSettings& Get();
};

}  // namespace game
