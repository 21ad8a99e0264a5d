/// Draws real frames off screen and reads their pixels.
#include <gmock/gmock.h>

#include "engine/assets/mesh_shape.h"
#include "engine/assets/template.h"
#include "engine/particles/particle_system.h"
#include "engine/platform/window.h"
#include "engine/render/camera.h"
#include "engine/render/environment.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/light.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/loop.h"
#include "support/shapes.h"
#include "support/support.h"

namespace engine {
namespace {

constexpr Rgba8 kRed = {255, 0, 0, 255};
constexpr Rgba8 kGreen = {0, 255, 0, 255};
constexpr Rgba8 kBlue = {0, 0, 255, 255};
constexpr Rgba8 kBlack = {0, 0, 0, 255};

/// The camera looks straight down on 200 x 200 pixels, two to a unit.
class Frame : public testing::Test {
 protected:
  // The colour goes to the renderer's own copy of the material, so squares that share a material
  // by name can differ in colour. The shared one must be set first, since the copy is made from
  // it.
  Handle<MeshRenderer> AddSquare(float size, Vector3 position, Color color, const char* material = "Glow") {
    const auto object = MeshShape::CreateObject("Square", support::GridMesh(size, 2), nullptr);
    object->SetPosition(position);
    const auto renderer = object->GetComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Assets::Require<Material>(material));
    renderer->OwnMaterial()->SetColor(color);
    return renderer;
  }

  // The corners run from bottom left through top left and top right to bottom right. The second
  // texture coordinate is 0 at the top, so a picture's first row is drawn uppermost. With the
  // default empty clip nothing is cut.
  void AddQuad(PixelRect area, Rgba8 color, const Texture* texture = nullptr, PixelRect clip = {}) {
    const OverlayVertex corners[] = {{area.Min, {0, 1}, color},
                                     {{area.Min.x, area.Max.y}, {0, 0}, color},
                                     {area.Max, {1, 0}, color},
                                     {{area.Max.x, area.Min.y}, {1, 1}, color}};
    m_Overlay.AddQuads(corners, texture, clip);
  }

  // The overlay is not emptied here: its pieces are drawn again by each later call until a test
  // replaces the list. Pixel and Ground read the picture captured last, so they are of use only
  // after a call to this.
  DrawStats Draw() {
    const DrawStats stats = m_Window.Draw(m_Overlay);
    m_Picture = m_Window.Capture();
    return stats;
  }

  // Counts y from the bottom, while the picture stores its top row first at four bytes a pixel. In
  // a picture 200 high, y = 0 is row 199.
  Rgba8 Pixel(int x, int y) const {
    const auto* pixel = &m_Picture.Pixels.at(4 * ((m_Picture.Height - 1 - y) * m_Picture.Width + x));
    return {pixel[0], pixel[1], pixel[2], pixel[3]};
  }
  // The middle of the picture is the world's origin, so Ground(20, -20) reads pixel (140, 60).
  Rgba8 Ground(int x, int z) const { return Pixel(100 + 2 * x, 100 + 2 * z); }

  // Members are built in the order they are declared, so the window exists before the camera is
  // spawned.
  Window m_Window{{.Width = 200, .Height = 200, .Offscreen = true}};
  Handle<Camera> m_Camera = support::Spawn(R"(
    position: [0, 100, 0]
    rotation: [90, 0, 0]
    Camera: {Orthographic: true, OrthographicSize: 50, Background: Solid})")
                                ->GetComponent<Camera>();
  OverlayList m_Overlay;
  Bitmap m_Picture;
};

TEST_F(Frame, ShowsTheNearestSurfaceOnTheCamerasLayersAtEveryQuality) {
  // The small squares lie 5 units nearer to the camera than the green one. That one ends 30 units
  // from the middle, so the sample at (40, 40) sees only the background.
  AddSquare(10, {20, 5, 20}, {1, 0, 0});
  AddSquare(60, kZero, {0, 1, 0});
  // A negative scale turns the winding of the triangles round, and the square must still show.
  AddSquare(10, {-20, 5, 20}, {0, 0, 1})->Owner()->SetLocalScale({-1, 1, 1});
  AddSquare(10, {-20, 5, -20}, {1, 0, 0})->Owner()->SetLayer(LayerByName("UI3D"));
  AddSquare(10, {20, 5, -20}, {1, 0, 0})->Owner()->SetLocalScale(kZero);
  for (const RenderQuality quality : {RenderQuality::Low, RenderQuality::Middle, RenderQuality::High}) {
    Display::Quality = quality;
    Draw();
    EXPECT_THAT((std::array{Ground(20, 20), Ground(-20, 20), Ground(-20, -20), Ground(20, -20), Ground(40, 40)}),
                testing::ElementsAre(kRed, kBlue, kGreen, kGreen, kBlack));
  }
}

TEST_F(Frame, TheSunCastsShadowsAndABlobStandsInWithoutThem) {
  // The light falls at 45 degrees towards +x, so a square 20 units up throws its shadow 20 units
  // along, clear of the square itself as seen from above.
  const auto sun = support::Spawn("{rotation: [45, 90, 0], Light: {Shadows: Soft}}")->GetComponent<Light>();
  AddSquare(100, kZero, {}, "Lit");
  AddSquare(10, {0, 20, 0}, {}, "Lit");
  support::Spawn("{position: [-30, 0, 0], BlobShadow: {Radius: 4}}");
  // Compares with a point at the same x but 30 units aside, which neither the shadow nor the blob
  // reaches, so the ground's own brightness does not matter.
  const auto isDark = [&](int x) { return Ground(x, 0)[0] < Ground(x, 30)[0] - 40; };
  Draw();
  EXPECT_TRUE(isDark(20));
  EXPECT_FALSE(isDark(-30));
  sun->Shadows = ShadowMode::None;
  Draw();
  EXPECT_FALSE(isDark(20));
  EXPECT_TRUE(isDark(-30));
}

TEST_F(Frame, FogThickensWithDistanceAndFillsTheSkyBelowTheHorizon) {
  m_Camera->Background = Camera::Backdrop::Sky;
  Environment::FogColor = {0, 0, 1};
  Environment::FogDensity = 0.0083f;
  AddSquare(4, kZero, {1, 0, 0});
  AddSquare(4, {10, 90, 0}, {1, 0, 0});
  Draw();
  // The ground is 100 units away, and exp(-(0.0083 * 100)^2) is about 0.50, which leaves half of
  // the red. At 10 units the same formula leaves over 0.99.
  EXPECT_NEAR(Ground(0, 0)[0], 128, 3);
  EXPECT_GT(Ground(10, 0)[0], 245);
  EXPECT_EQ(Ground(40, 40), kBlue);
}

TEST_F(Frame, EachPostEffectActsOnlyWhileItIsActive) {
  // The colour is neither grey nor made of zeros and ones, because saturation would not change a
  // grey, nor gamma a 0 or a 1. The square also stands off centre, where colour fringes show.
  AddSquare(20, {30, 0, 30}, {0.8f, 0.5f, 0.4f});
  Draw();
  const std::vector<std::uint8_t> plain = m_Picture.Pixels;
  PostVolume& volume = *support::Spawn(R"(
    PostVolume:
      Bloom: {Active: false, Intensity: 1}
      ChromaticAberration: {Active: false, Intensity: 1}
      WhiteBalance: {Active: false, Temperature: 0.5}
      LiftGammaGain: {Active: false, Gamma: 1.5}
      ColorAdjustments: {Active: false, Saturation: 0})")
                            ->GetComponent<PostVolume>();
  // Each effect is switched off again before the next, so a change in the picture can come only
  // from the one being tried.
  for (bool* active : {&volume.Bloom.Active, &volume.ChromaticAberration.Active, &volume.WhiteBalance.Active,
                       &volume.LiftGammaGain.Active, &volume.ColorAdjustments.Active}) {
    *active = true;
    Draw();
    EXPECT_TRUE(m_Picture.Pixels != plain);
    *active = false;
    Draw();
    EXPECT_TRUE(m_Picture.Pixels == plain);
  }
}

TEST_F(Frame, OnlyWhatGlowsBlooms) {
  support::Spawn("PostVolume: {Bloom: {Intensity: 1}}");
  AddSquare(10, {-20, 0, 0}, {});
  AddSquare(10, {20, 0, 0}, {}, "Lit");
  Draw();
  // The squares end at z = 5, so this reads the first row of pixels beyond the edge, where only
  // bloom can bring light.
  EXPECT_GT(Ground(-20, 5)[0], 20);
  EXPECT_EQ(Ground(20, 5), kBlack);
}

TEST_F(Frame, AnOverlayOnTheRootCoversTheModelAndAKeywordCutsIt) {
  const auto root = SceneObject::Create("Unit");
  const auto body = AddSquare(20, kZero, {1, 0, 0});
  body->Owner()->SetParent(root);
  // The root has no mesh of its own, so its material is laid over the child's. The body is pure
  // red, and any blue must come from that layer.
  root->AddComponent<MeshRenderer>()->SetMaterials({Assets::Require<Material>("ClearIce")});
  Draw();
  EXPECT_GT(Ground(0, 0)[2], 100);

  root->GetComponent<MeshRenderer>()->SetMaterials({});
  body->OwnMaterial()->EnableKeyword("CLIP_ONE");
  // The plane's normal points along +x, and the side it points to is the one cut away.
  body->OwnMaterial()->SetVector("_planeNorm", {1, 0, 0, 0});
  Draw();
  EXPECT_EQ(Ground(-5, 0), kRed);
  EXPECT_EQ(Ground(5, 0), kBlack);
}

TEST_F(Frame, ATrailFollowsItsObjectThenFadesAndDoesNotSpanAJump) {
  const auto missile = support::Spawn("TrailRenderer: {Lifetime: 0.5, StartWidth: 4, EndWidth: 4}");
  // Half a second is 15 frames at 30 a second. At 2 units a frame the trail reaches 30 units back
  // from 40, to x = 10, between the two samples.
  for (int x = -40; x <= 40; x += 2) {
    missile->SetPosition({x, 0, 0});
    Loop::RunFrames(1);
  }
  Draw();
  EXPECT_NE(Ground(12, 0), kBlack);
  EXPECT_EQ(Ground(8, 0), kBlack);
  missile->SetPosition({0, -200, 0});
  Loop::RunFrames(1);
  // No triangles at all means that the old trail is gone and that no ribbon was drawn to the new
  // place.
  EXPECT_EQ(Draw().Triangles, 0);
}

TEST_F(Frame, EveryShippedMaterialCanBeDrawn) {
  support::Spawn("Light: {Shadows: Soft}");
  for (const AssetFile* file : Assets::OfKind("materials")) {
    // The squares all lie in one spot, since only the absence of an exception counts. The sky's
    // shader is left out.
    if (Assets::Require<Material>(file->Name)->Shader != "sky") AddSquare(10, kZero, {}, file->Name.c_str());
  }
  EXPECT_NO_THROW(Draw());
}

TEST_F(Frame, ACrowdTakesTensOfDrawsAndWhatIsOutOfViewNone) {
  Display::Quality = RenderQuality::Low;
  const auto crowd = SceneObject::Create("Crowd");
  constexpr const char* kKinds[] = {"monster_crawler", "monster_tick", "hero_ranger", "hero_rhino"};
  for (int i = 0; i < 200; ++i) {
    const std::string yaml = Format("model: {0}\nAnimator:\n  Controller: Unit", kKinds[i % 4]);
    // Twenty to a row, 4 units apart, with rows 8 apart: unit 199 stands at (36, 32), so the whole
    // crowd is in view. Neighbours differ in kind, so sharing draws cannot rest on the order of
    // creation.
    support::Spawn(yaml, crowd)->SetPosition({i % 20 * 4 - 40, 0, i / 20 * 8 - 40});
  }
  Loop::RunFrames(5);
  const DrawStats stats = Draw();
  EXPECT_GT(stats.Triangles, 200 * 100);
  EXPECT_LT(stats.DrawCalls, 50);
  // Moving the parent takes all the units with it, far beyond the 50 units seen to each side.
  crowd->SetPosition({500, 0, 0});
  EXPECT_EQ(Draw().DrawCalls, 0);
}

TEST_F(Frame, InterfacePiecesShareDrawsButKeepTheirOrderAndClip) {
  const auto glyphs = Texture::Create(2, 2, PixelFormat::Coverage);
  // Only the upper half of the picture is filled, so whatever lies beneath shows through the lower
  // half.
  const auto sprite = Texture::FromBytes(R"(<svg width="8" height="8"><rect width="8" height="4" fill="#f00"/></svg>)");
  Draw();
  glyphs->Update(0, 0, 2, 2, Rgba8{255, 255, 255, 255});
  for (float x = 0; x < 200; x += 20) {
    AddQuad({{x, 0}, {x + 20, 40}}, kBlue);
    AddQuad({{x, 0}, {x + 20, 40}}, {255, 255, 255, 255}, sprite.get());
    AddQuad({{x + 10, 0}, {x + 20, 40}}, kGreen, glyphs.get());
  }
  // Thirty quads, their textures alternating, must come down to two draws without changing what
  // covers what.
  EXPECT_EQ(Draw().DrawCalls, 2);
  EXPECT_THAT((std::array{Pixel(5, 5), Pixel(5, 35), Pixel(15, 35)}), testing::ElementsAre(kBlue, kRed, kGreen));

  // This plain quad comes after the glyphs, so it must not join the earlier plain ones beneath
  // them: pixel (15, 35) turns from green to blue.
  AddQuad({{10, 0}, {20, 40}}, kBlue);
  AddQuad({{0, 100}, {200, 200}}, kRed, nullptr, {{0, 0}, {100, 200}});
  Draw();
  EXPECT_THAT((std::array{Pixel(15, 35), Pixel(99, 150), Pixel(100, 150)}), testing::ElementsAre(kBlue, kRed, kBlack));

  // Clears the texture's upper row without adding the quads again. The glyph at x = 35 loses its
  // top half and shows the sprite there, while the bottom half stays.
  glyphs->Update(0, 0, 2, 1, Rgba8{});
  Draw();
  EXPECT_EQ(Pixel(35, 35), kRed);
  EXPECT_EQ(Pixel(35, 5), kGreen);
}

TEST_F(Frame, OffScreenItShowsNoDraftOfALargePictureOrOfMany) {
  // The line is 2 pixels wide and drawn at its own width, so a picture made at a lower resolution
  // would blur it and miss pure red.
  constexpr char kThinLine[] =
      R"(<svg width="200" height="200"><rect x="101" width="2" height="200" fill="#F00"/></svg>)";
  std::vector<std::shared_ptr<Texture>> pictures;
  for (float bottom = 0; bottom < 200; bottom += 10) {
    // The overlay is given a plain pointer, so the vector has to keep each texture alive until the
    // frame is drawn.
    const auto& picture = pictures.emplace_back(Texture::FromBytes(kThinLine));
    AddQuad({{0, bottom}, {200, bottom + 10}}, {255, 255, 255, 255}, picture.get());
  }
  Draw();
  for (int y = 5; y < 200; y += 10) EXPECT_EQ(Pixel(101, y), kRed) << y;
}

TEST_F(Frame, PicturesStillBeingMadeWhenTheRendererGoesMayBeLetGoAtOnce) {
  constexpr char kDisc[] = R"(<svg width="1000" height="1000"><circle cx="500" cy="500" r="400" fill="#0F0"/></svg>)";
  std::vector<std::shared_ptr<Texture>> pictures;
  for (int i = 0; i < 300; ++i) {
    AddQuad({{0, 0}, {200, 200}}, {255, 255, 255, 255}, pictures.emplace_back(Texture::FromBytes(kDisc)).get());
  }
  // The optional lets the test end this renderer at a chosen moment, right after its first frame,
  // while the window's own renderer lives on.
  std::optional<FrameRenderer> renderer(std::in_place);
  renderer->Draw(m_Overlay);
  renderer.reset();
  // The overlay was given plain pointers to these textures, so it has to be emptied before it is
  // drawn again.
  pictures.clear();

  // The next renderer's pictures are made all the same.
  m_Overlay = {};
  const auto picture = Texture::FromBytes(kDisc);
  AddQuad({{0, 0}, {200, 200}}, {255, 255, 255, 255}, picture.get());
  Draw();
  EXPECT_EQ(Pixel(100, 100), kGreen);
}

TEST_F(Frame, BlurCamerasAndParticlesTakeTheirPlaceAmongTheLayers) {
  const auto viewer = Instantiate(*m_Camera->Owner())->GetComponent<Camera>();
  viewer->Depth = 5;
  viewer->Background = Camera::Backdrop::None;
  // This camera sees only the green square, which covers pixels 80 to 120, and without a backdrop
  // it keeps what was drawn before it.
  viewer->CullingMask = {LayerBit(LayerByName("UI3D"))};
  AddSquare(20, kZero, {0, 1, 0})->Owner()->SetLayer(LayerByName("UI3D"));
  const auto glint = support::Spawn(R"(
    layer: UI
    position: [20, 180, 0]
    ParticleSystem: {Burst: 1, Size: 10, Blend: Alpha, Colors: [00FF00]})");
  // The particle has to be emitted before it can be drawn.
  Loop::RunFrames(1);

  // The second camera's depth of 5 puts it between layers 0 and 10: above the red quad and the
  // blur, below the blue quad and the particle.
  m_Overlay.BeginLayer(0);
  AddQuad({{0, 0}, {100, 200}}, kRed);
  m_Overlay.AddBlur({{0, 0}, {200, 200}}, {255, 255, 255, 255});
  m_Overlay.BeginLayer(10);
  AddQuad({{110, 0}, {200, 110}}, kBlue);
  m_Overlay.AddParticles(*glint->GetComponent<ParticleSystem>(), Matrix4(1));
  Draw();
  // The edge between red and black lies at x = 100, where the blur mixes them about half and half.
  // The green square begins at y = 80 and does not disturb this sample.
  EXPECT_NEAR(Pixel(100, 20)[0], 128, 20);
  EXPECT_THAT((std::array{Pixel(5, 20), Pixel(90, 100), Pixel(115, 100), Pixel(20, 180)}),
              testing::ElementsAre(kRed, kGreen, kBlue, kGreen));
}

}  // namespace
}  // namespace engine
