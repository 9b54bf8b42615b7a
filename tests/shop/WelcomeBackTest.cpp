/*
 * Checks that the welcome back dialog pays its offline amount once, doubles it for owners of ad
 * removal and lets the offer popups wait until the reveal is closed. Welcome queues the dialog and
 * fills it in the callback that hands over the panel, and the tests then press its buttons on
 * screen or call its handlers directly.
 */
#include "engine/ui/Localization.h"
#include "factory/idle/ResourceManager.h"
#include "factory/offline/OfflineManager.h"
#include "shop/RewardsFixture.h"
#include "shop/offers/OfferPopupsManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "shop/welcome/WelcomeBackDialog.h"

namespace moonmill {
namespace {

class WelcomeBackTest : public RewardsFixture {
 public:
  engine::Ref<WelcomeBackDialog> Dialog;

  void Welcome(double amount) {
    PanelsEvents::ShowPanel("WelcomeBackDialog", PanelBehavior::Queue,
                            {&Listener, [this, amount](PanelGameObject* panel) {
                               // Dialog is set when the queued panel is handed over, so it must
                               // not be used before the first Welcome has run.
                               Dialog = panel->Object().Get<WelcomeBackDialog>();
                               Dialog->InitializeWelcomeBack(amount, 3600, true);
                             }});
    Game.RunSeconds(1);
  }

  static double Points() { return ResourceManager::Instance->GetResourceAmount("points"); }
};

TEST_F(WelcomeBackTest, PaysOnceHoweverOftenItIsPressedAndThenChecksOffersOnce) {
  Enter();
  int claims = 0;
  int offerChecks = 0;
  OfflineManager::OnOfflineClaimed.Add(&Listener, [&] { ++claims; });
  OfferPopupsManager::OnCheckOfferPopups.Add(&Listener, [&] { ++offerChecks; });
  Welcome(250);
  // The back key collects, as the button does.
  Drive("key back\nwait 1");
  // The amount is already collected, so these late presses must add nothing: the points stay at
  // 250.
  Dialog->CollectButtonPressed();
  Dialog->WatchAdButtonPressed();
  Game.RunSeconds(1);
  EXPECT_EQ(Points(), 250);
  EXPECT_EQ(claims, 1);
  EXPECT_EQ(Text("MainPanels/RevealPanel/Base/Text"), "x250");
  EXPECT_EQ(offerChecks, 0);

  Drive("tap Continue\nwait 1\nexpect /panel == \"\"");
  // Raising the event again shows that the dialog listens for a single close, or the offers would
  // be checked twice.
  GlimmetRevealPanel::OnRevealClosed.Raise();
  EXPECT_EQ(offerChecks, 1);
}

TEST_F(WelcomeBackTest, AdRemovalDoublesWithoutAVideo) {
  Enter();
  // A counter above zero marks ad removal as bought, without going through the store.
  PlayerManager::Instance->SetCounter("Purchased_no_ads", 1);
  Welcome(1234567.8);
  EXPECT_FALSE(Shown("WelcomeBackDialog/RemoveAds"));
  Dialog->WatchAdButtonPressed();
  Dialog->WatchAdButtonPressed();
  // Twice 1234567.8 is 2469135.6; the second press adds nothing.
  EXPECT_EQ(Points(), 2469135.6);
}

TEST_F(WelcomeBackTest, AnAbsenceDuringTheAdRemovalOfferAddsToThePayout) {
  Enter();
  Welcome(250);
  Drive("tap RemoveAds\nwait 1");
  // The second amount arrives while the offer lies above the dialog, and one tap on Collect has to
  // pay both: 250 + 100 = 350.
  Welcome(100);
  Drive("tap Buttons/Collect\nwait 1\ntap Continue\nwait 1\ntap Close\nwait 2\nexpect /panel == \"\"");
  EXPECT_EQ(Points(), 350);
}

TEST_F(WelcomeBackTest, BuyingAdRemovalAboveItChangesItsButtons) {
  Enter();
  Welcome(250);
  Drive("tap RemoveAds\nwait 1\ntap BuyOffer\nwait 0.3\ntap StoreBuy\nwait 2\ntap Continue\nwait 1");
  EXPECT_FALSE(Shown("WelcomeBackDialog/RemoveAds"));
  EXPECT_EQ(Text("WelcomeBackDialog/Double/Label"), engine::Localization::Get("WatchAdButton_Free"));
}

}  // namespace
}  // namespace moonmill
