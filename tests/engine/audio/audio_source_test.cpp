/*
 * Checks clip lengths, the playing state of an AudioSource and how Mixer shares out its channels.
 * The clips come from a WAV file built in memory. The first two tests open no device, so the
 * source has to keep its own time; the last one opens Mixer on SDL's dummy driver.
 */
#include "engine/audio/audio_source.h"

#include <gmock/gmock.h>

#include <cstdlib>

#include "engine/scene/loop.h"
#include "support/support.h"

namespace engine {
namespace {

/// Two seconds of 8-bit silence at 8 kHz, with a chunk of odd length before the samples.
std::string TwoSecondWav() {
  using namespace std::string_literals;
  // The s suffix keeps the zero bytes, which would end a plain literal. The 3-byte chunk is
  // followed by a pad byte that its size does not count.
  return "RIFF\xB0\x3E\0\0WAVEfmt \x10\0\0\0\1\0\1\0\x40\x1F\0\0\x40\x1F\0\0\1\0\x08\0"s + "note\3\0\0\0xyz\0"s +
         "data\x80\x3E\0\0"s + std::string(16000, '\x80');
}

TEST(AudioClip, KnowsItsLengthWithNoDeviceAndRefusesOtherFiles) {
  support::AddAsset("sounds/hum.wav", TwoSecondWav());
  support::AddAsset("sounds/cut.wav", TwoSecondWav().substr(0, 30));
  EXPECT_EQ(Assets::Require<AudioClip>("hum")->Length(), 2);
  EXPECT_ANY_THROW(Assets::Require<AudioClip>("cut"));
}

TEST(AudioSource, PlaysForItsLengthInRealTimeNotCountingPauses) {
  support::AddAsset("sounds/hum.wav", TwoSecondWav());
  const auto source = support::Spawn("AudioSource: {Clip: hum, PlayOnWake: true}")->GetComponent<AudioSource>();
  // Sound must go on while game time stands still.
  Time::SetScale(0);
  Loop::RunFrames(45);
  source->Pause();
  Loop::RunFrames(90);
  EXPECT_FALSE(source->IsPlaying());
  source->Play();
  // 45 and 10 frames make 1.83 s of the 2 s, so the source still plays. The next 10 frames take it
  // past the end; the 90 paused ones do not count.
  Loop::RunFrames(10);
  EXPECT_TRUE(source->IsPlaying());
  Loop::RunFrames(10);
  EXPECT_FALSE(source->IsPlaying());

  source->Loop = true;
  source->Play();
  Loop::RunFrames(90);
  EXPECT_TRUE(source->IsPlaying());
  source->Owner()->SetActive(false);
  EXPECT_FALSE(source->IsPlaying());
}

TEST(Mixer, AVolleyIsThinnedAndMusicIsNeverCrowdedOut) {
  // The driver has to be chosen before the device is opened.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  ASSERT_TRUE(Mixer::Open());
  const auto play = [](const std::string& name, bool loop) {
    if (!Assets::Find("sounds", name)) support::AddAsset(Format("sounds/{0}.wav", name), TwoSecondWav());
    return Mixer::Play(*Assets::Require<AudioClip>(name), 1, loop).Channel;
  };
  const int music = play("music", true);
  int sounded = 0;
  // A negative channel means that the sound was dropped.
  for (int i = 0; i < 20; ++i) sounded += play("shot", false) >= 0;
  EXPECT_THAT(sounded, testing::AllOf(testing::Ge(1), testing::Le(4)));
  // Clips with different names are not thinned: each gets a channel, though never the one that
  // holds the music.
  for (int i = 0; i < 50; ++i) EXPECT_THAT(play(Format("hit{0}", i), false), testing::AllOf(testing::Ge(0), testing::Ne(music)));
  Mixer::Close();
}

}  // namespace
}  // namespace engine
