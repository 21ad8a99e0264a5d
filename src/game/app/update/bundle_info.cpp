/*
 * Turns the XML bundle list into structs and vets its file names before a caller sees them. The
 * Describe methods tie element names to members, FromData fills the structs by them, and Parse
 * then walks the result. The names are checked because the update flow joins them to folder paths.
 */
#include "game/app/update/bundle_info.h"

#include "engine/base/xml.h"
#include "engine/platform/digest.h"

namespace game {
namespace {

void RequirePlainName(const std::string& name) {
  // Both kinds of slash are refused, so "../x" and "a/b" throw while "a.bundle" passes. An empty
  // name would make the joined path the folder itself.
  if (name.empty() || name == "." || name == ".." || name.find_first_of("/\\") != name.npos) {
    throw DataError(Format("'{0}' is no plain file name", name));
  }
}

}  // namespace

void SingleBundleInfo::Describe(Type<SingleBundleInfo>& type) {
  type.Field("Name", &SingleBundleInfo::Name);
  type.Field("Md5", &SingleBundleInfo::Md5);
  type.Field("Length", &SingleBundleInfo::Length);
}

void SingleBundleUpdateInfo::Describe(Type<SingleBundleUpdateInfo>& type) {
  type.Base<SingleBundleInfo>();
  type.Field("PatchFile", &SingleBundleUpdateInfo::PatchFile);
}

void UpdateBundleInfo::Describe(Type<UpdateBundleInfo>& type) {
  type.Field("Version", &UpdateBundleInfo::Version);
  type.Field("CatalogPatchSize", &UpdateBundleInfo::CatalogPatchSize);
  type.Field("CatalogPatchFile", &UpdateBundleInfo::CatalogPatchFile);
  type.Field("Infos", &UpdateBundleInfo::Infos);
}

void BundleInfo::Describe(Type<BundleInfo>& type) {
  type.Field("Bundles", &BundleInfo::Bundles);
  type.Field("UpdateInfo", &BundleInfo::UpdateInfo);
  type.Field("CatalogMd5", &BundleInfo::CatalogMd5);
  type.Field("Version", &BundleInfo::Version);
}

BundleInfo BundleInfo::Parse(std::string_view xml) {
  // The three names are those of the vector members.
  const auto info = FromData<BundleInfo>(ParseXml(xml, {"Bundles", "UpdateInfo", "Infos"}));
  for (const SingleBundleInfo& bundle : info.Bundles) RequirePlainName(bundle.Name);
  for (const UpdateBundleInfo& update : info.UpdateInfo) {
    RequirePlainName(update.CatalogPatchFile);
    for (const SingleBundleUpdateInfo& patch : update.Infos) {
      RequirePlainName(patch.Name);
      RequirePlainName(patch.PatchFile);
    }
  }
  return info;
}

// Callers compare this text for equality with the listed sums, so the list has to hold Base64 and
// not hex digits.
std::string BundleHelper::CaculateCheckSum(std::string_view bytes) { return Base64Encode(Md5(bytes)); }

}  // namespace game
