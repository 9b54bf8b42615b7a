/*
 * Runs the local ad network and the local store in a bare engine, with no game components. Each
 * test provides the local service behind its interface, presses the real buttons it puts on the
 * screen by name, and runs the engine until the answer arrives. The tests hold two rules: a
 * skipped video pays nothing, and a store with an open purchase refuses the next.
 */
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "services/ads/LocalAdNetwork.h"
#include "services/store/LocalStore.h"
#include "support/EngineTest.h"

namespace services {
namespace {

using StandInsTest = support::EngineTest;

// A failed ASSERT returns from this helper alone, so the calling test carries on after a missing
// button is reported.
void Press(const std::string& name) {
  const auto button = engine::Scenes::Find(name);
  ASSERT_TRUE(button) << name;
  button->Get<engine::Button>()->OnClick.Raise();
}

TEST_F(StandInsTest, AVideoPaysOnlyWhenItRunsToItsEnd) {
  // The game's screen, without the game's own components.
  engine::Assets::Override("prefabs/ads/StandInVideo.json",
                           R"({ "Components": [{ "$type": "ExclusiveInput" }],
      "Children": [{ "Name": "Progress", "Components": [{ "$type": "Slider" }] },
                   { "Name": "SkipVideo", "Components": [{ "$type": "Image" }, { "$type": "Button" }] }] })");
  for (const bool skip : {false, true}) {
    SCOPED_TRACE(skip ? "skipped" : "watched");
    AdNetwork& ads = engine::Provide<AdNetwork>(std::make_shared<LocalAdNetwork>());
    int rewards = 0, hidden = 0;
    ads.Rewarded.OnRewardReceived.Add(&Listener, [&] { ++rewards; });
    ads.Rewarded.OnHidden.Add(&Listener, [&] { ++hidden; });
    ads.Load(AdFormat::Rewarded, "unit");
    ASSERT_TRUE(RunUntil([&] { return ads.IsReady(AdFormat::Rewarded, "unit"); }, 1));
    ads.Show(AdFormat::Rewarded, "unit", "");
    RunSeconds(1);
    if (skip) Press("SkipVideo");
    // One second has already run, so a watched video is past its end by now. The skipped pass
    // waits just as long, to show that no late reward arrives.
    RunSeconds(StandInPlayer::Seconds);
    EXPECT_EQ(rewards, skip ? 0 : 1);
    EXPECT_EQ(hidden, 1);
    EXPECT_FALSE(engine::Scenes::Find("SkipVideo"));
  }
}

TEST_F(StandInsTest, TheStoreRefusesASecondPurchaseWhileTheFirstIsUnderWay) {
  Store& store = engine::Provide<Store>(std::make_shared<LocalStore>());
  store.SetProducts({{"gems", "sku.gems", "Gems", 199}, {"coins", "sku.coins", "Coins", 99}});
  std::vector<PurchaseResult> results;
  const auto keep = [&](const PurchaseResult& result) { results.push_back(result); };
  store.Purchase("gems").Then(&Listener, keep);
  RunFrames(2);
  store.Purchase("coins").Then(&Listener, keep);
  RunFrames(2);
  ASSERT_EQ(results.size(), 1);
  EXPECT_EQ(results[0].ProductName, "coins");
  EXPECT_EQ(results[0].Error, "Another purchase is under way");

  // The first purchase stays open until this press, which is why the refused one came first in the
  // results.
  Press("StoreBuy");
  RunFrames(2);
  ASSERT_EQ(results.size(), 2);
  EXPECT_EQ(results[1].ProductName, "gems");
  EXPECT_EQ(results[1].Error, "");
}

}  // namespace
}  // namespace services
