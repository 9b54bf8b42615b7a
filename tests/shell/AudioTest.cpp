/*
 * Plays sounds by name through the manager and then looks at the engine sources behind them for
 * volume, position, mute and whether they run. The fixture registers the game's types before it
 * instantiates the sounds prefab, since the prefab's components are read through those types. Time
 * moves by frames or seconds run in the test, so fades and playlists are checked at chosen
 * moments.
 */
#include "app/Game.h"
#include "engine/assets/Assets.h"
#include "shell/audio/AudioAction.h"
#include "shell/audio/AudioGroup.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/MusicButton.h"
#include "support/EngineTest.h"

namespace moonmill {
namespace {

class AudioTest : public support::EngineTest {
 public:
  AudioTest() {
    RegisterTypes();
    LoadSounds();
  }

  void LoadSounds() { Group = engine::Instantiate(engine::Prefab("shell/Sounds"))->Get<AudioGroup>(); }
  static AudioManager& Manager() { return *AudioManager::Instance; }
  // Voices count from zero here, while their object names count from one. A voice that does not
  // exist throws from at().
  static engine::SoundSource& Source(const std::string& name, int voice = 0) {
    return *Manager().GetAudioElements(name).at(voice)->Source;
  }

  engine::Ref<AudioGroup> Group;
};

TEST_F(AudioTest, EverySoundOfTheContentCanBePlayedByName) {
  for (const std::string& name : engine::Assets::Keys("sounds", ".wav")) {
    // With 1 as the last argument the source must still be silent right after the call; without it
    // the sound starts at once.
    Manager().Play(name, false, 1);
    EXPECT_FALSE(Source(name).Playing()) << name;
    Manager().Play(name);
    EXPECT_TRUE(Source(name).Playing()) << name;
  }
  // The loop started this track too, but later music has taken its place. An effect such as
  // bottle_tap is not cut off by the sounds after it.
  EXPECT_FALSE(Source("game_music_01").Playing());
  EXPECT_TRUE(Source("bottle_tap").Playing());
}

TEST_F(AudioTest, VoicesAreMadeOnceAndTheOldestIsReused) {
  // Enabling the group again must not add a second set, so three voices are still expected below.
  Group->SetEnabled(false);
  Group->SetEnabled(true);
  const auto voices = Manager().GetAudioElements("Bottle_Tap");
  ASSERT_EQ(voices.size(), 3U);
  EXPECT_EQ(voices[0]->Object().Name, "bottle_tap Voice[1]");
  EXPECT_EQ(voices[2]->Object().Name, "bottle_tap Voice[3]");

  // Four plays go round three voices: the fourth lands on voice 0 and turns its 0.1 into 0.4. A
  // volume of 0.0 does not silence voice 2, which ends at 1.
  for (const float volume : {0.1f, 0.2f, 0.0f, 0.4f}) {
    Manager().PlayCustomVolume("Bottle_Tap", volume);
    RunFrames();
  }
  EXPECT_EQ(Source("bottle_tap", 0).Volume(), 0.4f);
  EXPECT_EQ(Source("bottle_tap", 1).Volume(), 0.2f);
  EXPECT_EQ(Source("bottle_tap", 2).Volume(), 1);
  Manager().Stop("bottle_tap");
  EXPECT_FALSE(Source("bottle_tap", 1).Playing());
}

TEST_F(AudioTest, FadesIgnoreTheTimeScaleAndANewOneReplacesTheOld) {
  // With game time standing still, a fade that followed it would never end.
  engine::Time::SetScale(0);
  Manager().MusicBusVolume = 0.5f;
  Manager().Play("game_music_01", true);
  Manager().PlayWithCrossfade("game_music_02", true, 0, 0.5f);
  RunFrames(15);
  EXPECT_TRUE(Source("game_music_01").Playing());
  RunFrames(20);
  EXPECT_FALSE(Source("game_music_01").Playing());

  // If this fade-out outlived the fade-in that follows, it would stop the track before the 90
  // frames are over.
  Manager().StopWithFadeOut("game_music_02", 0, 1);
  Manager().PlayWithFadeIn("game_music_02", 0, 0.5f, true);
  RunFrames(90);
  EXPECT_TRUE(Source("game_music_02").Playing());
  EXPECT_EQ(Source("game_music_02").Volume(), 0.5f);
}

TEST_F(AudioTest, APlaylistGoesRoundByTrimmedLengths) {
  const auto first = Group->Music[0], second = Group->Music[1];
  // A percentage that comes to one second: for a clip of 20 seconds, 100 / 20 = 5 percent. The
  // second clip's start lies beyond its end, and such a trim is expected to be ignored.
  first->TrimEndPercentage = 100 / first->Source->Clip.Length();
  second->TrimStartPercentage = 60;
  second->TrimEndPercentage = 40;
  Group->AddToPlaylist(*first);
  Group->AddToPlaylist(*second);
  const auto action = Make<AudioAction>();
  action->TargetName = "PlayList";
  action->EventAction = AudioEventActionEnum::PLAY_PLAYLIST;
  action->SendEvent();

  // One second of the first clip, then half a second of the second, counted from its untrimmed
  // beginning. After the second's whole length the first is again half a second in.
  RunSeconds(1.5);
  EXPECT_NEAR(second->Source->Position(), 0.5, 0.05);
  RunSeconds(second->Source->Clip.Length());
  EXPECT_NEAR(first->Source->Position(), 0.5, 0.1);
  Manager().StopPlaylist();
  RunSeconds(1);
  EXPECT_FALSE(first->Source->Playing() || second->Source->Playing());
}

TEST_F(AudioTest, ASoundFadesWithDistance) {
  const auto emitter = engine::SceneObject::Create("Emitter");
  // Three units away with a range of 4 leaves 1 - 3/4 = 0.25. At -9 the distance is 12, and the
  // volume stops at 0.
  Manager().PlayTargetVolume("potion", {emitter, {}, {3, 0}, 4}, true, 0);
  RunFrames();
  EXPECT_FLOAT_EQ(Source("potion").Volume(), 0.25f);
  emitter->SetPosition({-9, 0});
  RunFrames();
  EXPECT_EQ(Source("potion").Volume(), 0);
}

TEST_F(AudioTest, TheSoundButtonHoldsAcrossARestart) {
  const auto spawnButton = [this] {
    const auto object = Spawn(R"({"Children": [{"Name": "On"}, {"Name": "Off"}],
        "Components": [{"$type": "MusicButton", "ContentOn": "On", "ContentOff": "Off"}]})");
    RunFrames();
    return object->Get<MusicButton>();
  };
  spawnButton()->MusicButtonPressed();
  Restart();
  // The restart needs the sounds instantiated again before the button is made, so that the kept
  // setting has voices to mute.
  LoadSounds();
  const auto button = spawnButton();
  EXPECT_TRUE(button->ContentOff->ActiveSelf() && !button->ContentOn->ActiveSelf());
  EXPECT_TRUE(Source("game_music_01").Muted() && Source("bottle_tap", 2).Muted());
  button->MusicButtonPressed();
  EXPECT_FALSE(Source("game_music_01").Muted() || Source("bottle_tap", 2).Muted());
}

}  // namespace
}  // namespace moonmill
