/*
 * Boots the game and checks that notification dots appear and go away with the events behind them.
 * The shop's dot follows a pair of ready and not-ready events, while those for decorations and
 * pockles follow items the player owns but has not yet seen. Events are raised directly, without
 * opening the screens that would raise them.
 */
#include "core/widgets/InGameNotificationDot.h"
#include "data/player/GlimmetPlayerManager.h"
#include "data/transactions/ItemTransaction.h"
#include "factory/upgrades/GlimmetGeneratorGridItem.h"
#include "progression/decorations/DecorationsManager.h"
#include "shell/ShellTest.h"
#include "shell/badges/GlimmetInGameNotifications.h"
#include "shell/navigation/NavigationHud.h"
#include "shop/screen/GlimmetShopDialog.h"

namespace moonmill {
namespace {

using Dots = GlimmetInGameNotifications;

class BadgesTest : public ShellTest {
 public:
  BadgesTest() { Boot(); }

  static bool Holds(const char* id) { return Dots::Instance->HasActiveNotification(id); }
};

TEST_F(BadgesTest, TheShopDotIsHeldOnceHoweverOftenTheGiftIsReady) {
  const auto dot =
      NavigationHud::Instance->Object().FindBelow("ShopTab")->GetInChildren<InGameNotificationDot>();
  GlimmetShopDialog::OnFreeItemReady.Raise();
  // The repeat must not add a second hold, or the single not-ready event below would leave the dot
  // lit.
  GlimmetShopDialog::OnFreeItemReady.Raise();
  EXPECT_TRUE(dot->Notif->ActiveSelf());
  GlimmetShopDialog::OnFreeItemNotReady.Raise();
  EXPECT_FALSE(dot->Notif->ActiveSelf());
}

TEST_F(BadgesTest, NewDecorationsAndPocklesHaveADotUntilTheyAreSeen) {
  EXPECT_FALSE(Holds(Dots::DECORATION_SCREEN_NOTIFICATION) || Holds(Dots::NEW_MANANGER_NOTIFICATION));
  for (const char* item : {"common_01", "pockle_1", "pockle_12"})
    ItemTransaction(item, 1, true).ApplyTransaction("", false);
  EXPECT_TRUE(Holds(Dots::DECORATION_SCREEN_NOTIFICATION));
  EXPECT_TRUE(Holds(Dots::NEW_MANANGER_NOTIFICATION));

  for (const char* item : {"common_01", "pockle_1", "pockle_12"})
    GlimmetPlayerManager::Instance->SetItemAsSeen(item);
  // Marking the items as seen comes first: these two events stand for leaving the screens, and the
  // dots are expected to be gone right after them.
  DecorationsManager::OnDecorationUnselected.Raise();
  GlimmetGeneratorGridItem::OnManagerSelectionClosed.Raise();
  EXPECT_FALSE(Holds(Dots::DECORATION_SCREEN_NOTIFICATION));
  EXPECT_FALSE(Holds(Dots::NEW_MANANGER_NOTIFICATION));
}

}  // namespace
}  // namespace moonmill
