/*
 * Checks how materials are read from YAML files and shared between renderers, and how textures
 * accept or refuse raw bytes. The material tests add their own files to the assets and load them
 * by name, so a mistake takes the same path as in a real file and ends in the log. Copies are
 * checked through a renderer, which hands out either the shared material or one of its own.
 */
#include "engine/render/material.h"

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/render/line_renderer.h"
#include "support/support.h"

namespace engine {
namespace {

TEST(Material, ReadsItsFileAndKeepsScaleApartFromOffset) {
  // The last two digits of the colour are its alpha: 0x80 is 128 of 255, about 0.502.
  support::AddAsset("materials/Belt.yaml", "{shader: effect, blend: Additive, _BaseColor: FF000080, _Rim: 0.5}");
  Material& belt = *Assets::Require<Material>("Belt");
  EXPECT_EQ(belt.Mixing, Blend::Additive);
  EXPECT_NEAR(belt.GetColor().a, 0.5f, 0.01f);
  EXPECT_EQ(belt.GetFloat("_Rim"), 0.5f);
  EXPECT_FALSE(belt.HasProperty("_Core"));

  // Both names lead to the same texture, so its scale and offset end in one vector, scale first.
  // Setting the one must not reset the other.
  belt.SetTextureScale("_MainTex", {7, 1});
  belt.SetTextureOffset("_BaseMap", {0.25f, 0});
  EXPECT_EQ(belt.GetVector("_MainTex_ST"), Vector4(7, 1, 0.25f, 0));
}

TEST(Material, MistakesNameTheirLine) {
  int count = 0;
  for (const char* mistake : {"shader: shiny", "blend: Soft", "colour: FFFFFF", "_MainTex: nothing"}) {
    const std::string name = Format("Wrong{0}", ++count);
    // The mistake stands on the second line, which the log has to name. A new asset name for each
    // case keeps the cases apart.
    support::AddAsset(Format("materials/{0}.yaml", name), Format("order: 1\n{0}", mistake));
    const Log::Capture log;
    EXPECT_FALSE(Assets::Load<Material>(name)) << mistake;
    EXPECT_TRUE(log.Contains(name + ".yaml:2")) << log.Text;
  }
}

TEST(Material, ARenderersOwnCopyIsMadeOnceAndIsNotSharedWithItsClone) {
  const auto line = support::Spawn("LineRenderer: {}")->GetComponent<LineRenderer>();
  const std::shared_ptr<Material> shared = line->SharedMaterial();
  line->OwnMaterial()->SetColor({1, 0, 0});
  EXPECT_EQ(shared->GetColor(), Color());
  EXPECT_EQ(line->OwnMaterial(), line->OwnMaterial());
  EXPECT_TRUE(line->OwnMaterial()->Name().starts_with(shared->Name()));
  // The clone is made after the line has its own copy, and must still not use that one.
  EXPECT_NE(Instantiate(*line->Owner())->GetComponent<LineRenderer>()->OwnMaterial(), line->OwnMaterial());
}

TEST(Texture, KnowsItsSizeUndecodedAndRefusesWhatIsNoPicture) {
  const auto svg = Texture::FromBytes(R"(<svg viewBox="0 0 40 20"><rect width="40" height="20" fill="#f00"/></svg>)");
  ASSERT_TRUE(svg);
  EXPECT_EQ(svg->Width(), 40);
  // The size comes from the viewBox alone, and a scale of 2 turns the height of 20 into 40.
  EXPECT_EQ(svg->Rasterise(2).Height, 40);
  // Among these are a PNG signature with nothing after it and a width far too large for a picture.
  for (const char* junk : {"", "<html></html>", "<svg/>", "\x89PNG\r\n\x1a\n", R"(<svg width="1e30" height="1"/>)"}) {
    EXPECT_FALSE(Texture::FromBytes(junk)) << junk;
  }
}

}  // namespace
}  // namespace engine
