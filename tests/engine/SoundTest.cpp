/*
 * Checks that a sound source keeps its position by itself while the game's time stands still,
 * reads zero when idle, and stays silent when its clip is missing.
 */
#include "engine/audio/SoundSource.h"
#include "support/EngineTest.h"

namespace engine {
namespace {

using SoundTest = support::EngineTest;

TEST_F(SoundTest, ThePositionAdvancesWithoutADeviceAndIsZeroWhenIdle) {
  const auto source = Make<SoundSource>();
  source->Clip = Sound("game_music_01");
  const float nearEnd = source->Clip.Length() - 1;
  Time::SetScale(0);
  source->SetPosition(nearEnd);
  source->Stop();
  EXPECT_EQ(source->Position(), 0);
  source->Play();
  RunFrames(30);
  source->Pause();
  RunFrames(60);
  EXPECT_NEAR(source->Position(), nearEnd + 0.5, 0.02);

  source->Unpause();
  RunFrames(60);
  EXPECT_EQ(source->Position(), 0);
  source->SetLooping(true);
  EXPECT_FALSE(source->Playing());

  source->SetPosition(nearEnd);
  source->Play();
  // The source starts a second before the end and runs for 90 frames, 1.5 seconds, so the loop
  // wraps and leaves it at 0.5.
  RunFrames(90);
  source->SetLooping(false);
  EXPECT_NEAR(source->Position(), 0.5, 0.02);
}

TEST_F(SoundTest, AMissingSoundIsLoggedAndSilent) {
  ExpectError("'nothing' is missing");
  const auto source = Make<SoundSource>();
  source->Clip = Sound("nothing");
  source->SetLooping(true);
  source->Play();
  EXPECT_FALSE(source->Playing());
}

}  // namespace
}  // namespace engine
