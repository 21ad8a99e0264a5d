/// The bundle list of a resource version, and the patches that lead to it.
#pragma once

#include <string>
#include <vector>

#include "game/core/prelude.h"

namespace game {

struct SingleBundleInfo {
  std::string Name;
  std::string Md5;
  int Length = 0;

  static void Describe(Type<SingleBundleInfo>& type);
};

/// `Name` is the bundle's, `Length` the patch's.
struct SingleBundleUpdateInfo : SingleBundleInfo {
  std::string PatchFile;

  static void Describe(Type<SingleBundleUpdateInfo>& type);
};

/// The patches from one earlier version.
struct UpdateBundleInfo {
  std::string Version;
  int CatalogPatchSize = 0;
  std::string CatalogPatchFile;
  std::vector<SingleBundleUpdateInfo> Infos;

  static void Describe(Type<UpdateBundleInfo>& type);
};

struct BundleInfo {
  std::vector<SingleBundleInfo> Bundles;
  std::vector<UpdateBundleInfo> UpdateInfo;
  std::string CatalogMd5;
  std::string Version;

  static void Describe(Type<BundleInfo>& type);
  /// Throws on malformed XML, and on a file name that could lead out of its folder.
  static BundleInfo Parse(std::string_view xml);
};

struct BundleHelper {
  static constexpr char BundleInfoName[] = "bundleInfo.txt";
  static constexpr char BunldePrefKey[] = "BundleCopyVersion";

  /// The MD5 digest in Base64.
  static std::string CaculateCheckSum(std::string_view bytes);
};

}  // namespace game
