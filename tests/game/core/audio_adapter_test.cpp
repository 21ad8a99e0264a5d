/// Pooled sounds: their return, the sound switches, and fades.
#include "game/core/assets/audio_adapter.h"

#include <gtest/gtest.h>

#include "engine/assets/template.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/loop.h"
#include "game/core/assets/resources_loader.h"
#include "game/core/common_define.h"
#include "support/support.h"

namespace game {
namespace {

/// A WAV file: mono, 8 bits, 8,192 samples a second.
std::string TwoSecondsOfSilence() {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, at which a plain literal would be cut short. The data is
  // 0x4000 = 16,384 samples, or two seconds at 8,192 a second, and 0x80 is the midpoint of
  // unsigned 8-bit sound.
  return "RIFF\x24\x40\0\0WAVE"s + "fmt \x10\0\0\0\1\0\1\0\0\x20\0\0\0\x20\0\0\1\0\x08\0"s + "data\0\x40\0\0"s +
         std::string(0x4000, '\x80');
}

struct Sounds : testing::Test {
  Sounds() {
    support::AddAsset("sounds/hum.wav", TwoSecondsOfSilence());
    hum =
        std::make_unique<Template>("Hum", "{AudioSource: {Clip: hum}, AudioAdapter: {FadeInTime: 1, FadeOutTime: 1}}");
    ResourcesLoader::AddResourceToPool(hum->Prototype(), "Hum");
  }

  std::unique_ptr<Template> hum;
};

TEST_F(Sounds, ReturnOnRealTimeAndOnlyOnce) {
  // Game time stands still, so the return after the clip's two seconds can come from real time
  // alone.
  Time::SetScale(0);
  const auto sound = ResourcesLoader::RentSound("Hum");
  Loop::RunSeconds(1.9f);
  EXPECT_TRUE(sound->AudioSrc->IsPlaying());
  Loop::RunSeconds(0.2f);
  const Vector3 parked = sound->Owner()->Position();
  EXPECT_EQ(parked.y, -200);
  // The sound is already back, so a second return must change nothing.
  sound->ReturnToPool();
  EXPECT_EQ(sound->Owner()->Position(), parked);

  // Getting the same object again proves that it went back to the pool and can play anew.
  EXPECT_EQ(ResourcesLoader::RentSound("Hum"), sound);
  EXPECT_TRUE(sound->AudioSrc->IsPlaying());
}

TEST_F(Sounds, AreSilentWhenSwitchedOffOrWithoutAClip) {
  CommonDefine::IsFXSoundOpen = false;
  EXPECT_FALSE(ResourcesLoader::RentSound("Hum"));
  // GetAudio still gives an object while effects are off. The switch is then applied by PlayAudio
  // according to the type passed, so background music plays.
  const auto music = SoundCreator::GetAudio("Hum");
  music->PlayAudio(false, AudioAdapter::Type_FxSound);
  EXPECT_FALSE(music->AudioSrc->IsPlaying());
  music->PlayAudio(false, AudioAdapter::Type_BGSound);
  EXPECT_TRUE(music->AudioSrc->IsPlaying());

  const auto mute = support::Spawn("{AudioSource: {}, AudioAdapter: {}}")->GetComponent<AudioAdapter>();
  mute->PlayAudio(false, AudioAdapter::Type_BGSound);
  EXPECT_FALSE(mute->AudioSrc->IsPlaying());
}

TEST_F(Sounds, FadeInAndOutInTenthsOfASecond) {
  const auto music = SoundCreator::GetAudio("Hum");
  // The fades below run for 2.6 seconds in all, longer than the clip, which would otherwise end by
  // itself.
  music->AudioSrc->Loop = true;
  music->PlayAudio(true, AudioAdapter::Type_BGSound);
  // A fade in starts at 0.3, not at silence, and reaches full volume within FadeInTime.
  EXPECT_FLOAT_EQ(music->AudioSrc->Volume(), 0.3f);
  Loop::RunSeconds(1.2f);
  EXPECT_EQ(music->AudioSrc->Volume(), 1);

  music->PauseAudio(true);
  Loop::RunSeconds(0.7f);
  // The pause waits for the one-second fade: still playing at 0.7, and at 1.4 the object is
  // switched off. PlayAudio must then wake it again.
  EXPECT_TRUE(music->AudioSrc->IsPlaying());
  Loop::RunSeconds(0.7f);
  EXPECT_FALSE(music->Owner()->IsActive());

  music->PlayAudio(true, AudioAdapter::Type_BGSound);
  EXPECT_TRUE(music->AudioSrc->IsPlaying());
}

}  // namespace
}  // namespace game
