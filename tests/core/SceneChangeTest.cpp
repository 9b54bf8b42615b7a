/*
 * These tests follow a scene change together with the assets requested around it. Requests made
 * beforehand are waited for, progress is read as a fraction, and the listener notes each scene
 * once it has loaded. Keys queued for release are dealt with by a change, and a sprite loader adds
 * requests from a text list. The manager is used through static calls, so what one call leaves
 * behind affects the next.
 */
#include "core/CoreTest.h"
#include "core/scenes/DunmoreSceneManager.h"
#include "core/scenes/SpriteLoader.h"

namespace moonmill {
namespace {

class SceneChangeTest : public CoreTest {
 protected:
  SceneChangeTest() {
    AddScene("One");
    AddScene("Two");
    AddPrefab("Spark", "{}");
    SceneEvents::OnSceneLoaded.Add(&Listener, [this](const std::string& name) { Heard.push_back(name); });
  }
};

TEST_F(SceneChangeTest, WaitsForEveryTryOfEveryAsset) {
  ExpectError("Failed to load addressable: Absent");
  DunmoreSceneManager::LoadAddressable<engine::Prefab>("Spark", 0);
  RunFrames();
  // A request on its own moves no progress; that needs a scene change.
  EXPECT_EQ(DunmoreSceneManager::PercentageLoaded(), 0);

  DunmoreSceneManager::LoadAddressable<engine::Prefab>("Spark", 0);
  DunmoreSceneManager::LoadAddressable<engine::Prefab>("Absent", 2);
  DunmoreSceneManager::LoadScene("One", false);
  RunFrames();
  // The expected value is three quarters, halved: 0.375. The scene must not be heard yet, because
  // Absent still has a try left.
  EXPECT_FLOAT_EQ(DunmoreSceneManager::PercentageLoaded(), 3.0f / 4 / 2);
  ASSERT_TRUE(RunUntil([this] { return !Heard.empty(); }));
  // The 2 passed for Absent counts repeats, so it fails 1 + 2 = 3 times before the scene may
  // finish.
  EXPECT_EQ(Log.Count("Failed to load addressable"), 3);
  EXPECT_EQ(DunmoreSceneManager::PercentageLoaded(), 1);
}

TEST_F(SceneChangeTest, AnAssetAskedForDuringAChangeNeitherRepeatsNorBlocksOne) {
  DunmoreSceneManager::LoadScene("One", true);
  EXPECT_FLOAT_EQ(DunmoreSceneManager::PercentageLoaded(), 1.0f / 3);
  RunFrames();
  // This request falls inside the change to One. One must still be heard a single time, and the
  // change to Two must not wait forever.
  DunmoreSceneManager::LoadAddressable<engine::Prefab>("Spark", 0);
  RunFrames(5);
  DunmoreSceneManager::LoadScene("Two", false);
  RunFrames(5);
  EXPECT_THAT(Heard, ElementsAre("One", "Two"));
  // After Two has loaded, this names the scene that was left, not the current one.
  EXPECT_EQ(DunmoreSceneManager::LastScene(), "One");
}

TEST_F(SceneChangeTest, AQueuedKeyIsReleasedOnceAndMissedAfterwards) {
  ExpectWarning("Addressable key Spark doesn't exist");
  DunmoreSceneManager::LoadAddressable<engine::Prefab>("Spark", 0);
  DunmoreSceneManager::AddAddressableToRelease("Spark");
  // The count adds up over both rounds: the first change finds the key and stays silent, and by
  // the second request the missing key has been reported once.
  for (const int warnings : {0, 1}) {
    RunFrames(5);
    DunmoreSceneManager::LoadScene("One", false);
    EXPECT_EQ(Log.Count("Addressable key Spark doesn't exist"), warnings);
  }
}

TEST_F(SceneChangeTest, TheSpriteLoaderRequestsItsListAndSucceedsWithoutOne) {
  ExpectWarning("Failed to load SpriteLoader for scene");
  const auto loader = Make<sdk::SpriteLoader>();
  loader->StartLoading();
  RunFrames();
  // Having no list is a warning, not a failure, so the step still completes.
  EXPECT_TRUE(loader->IsLoaded);
  EXPECT_EQ(Log.Count("Failed to load SpriteLoader for scene"), 1);

  ExpectError("Failed to load addressable: no_such_sprite");
  engine::Assets::Override("atlases/extra_0.png", "");
  // One asset stands on each line, optionally followed by a comma and its type. Only the unknown
  // key may log an error.
  engine::Assets::Override("texts/SpriteLoader_.txt", "extra,SpriteAtlas\nui_white\nno_such_sprite");
  loader->StartLoading();
  RunFrames(3);
  EXPECT_EQ(Log.Count("Failed to load addressable"), 1);
}

}  // namespace
}  // namespace moonmill
