/*
 * Checks the navigation bar: which requests change the screen, and whether the middle tab keeps
 * one name. The first test selects buttons by their class and records the state changes raised;
 * the second walks between screens and collects the labels it finds.
 */
#include <set>

#include "engine/ui/Localization.h"
#include "shell/ShellTest.h"
#include "shell/navigation/DecorationNavigationButton.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/navigation/NavigationHud.h"

namespace moonmill {
namespace {

using NavigationTest = ShellTest;

TEST_F(NavigationTest, OnlyAButtonOfTheExactClassAndAnotherScreenChangesTheScreen) {
  ExpectWarning("Button of type 'NavigationButton' not found");
  Boot();
  Game.RunSeconds(1);
  const auto hud = NavigationHud::Instance;
  std::vector<GameState> changes;
  GameStateManager::OnGameStateChanged.Add(&Listener, [&](GameState state) { changes.push_back(state); });

  // The buttons in the bar are of derived classes, and a request for their base must match none of
  // them.
  hud->SelectButtonOfType<NavigationButton>();
  EXPECT_FALSE(hud->IsButtonOfTypeActive<NavigationButton>());
  EXPECT_EQ(Game.Log.Count("Button of type 'NavigationButton' not found"), 1);
  hud->SelectButtonOfType<DecorationNavigationButton>();
  // The screen is already the chosen one, so no second change may be recorded.
  hud->SelectButtonOfType<DecorationNavigationButton>();
  EXPECT_EQ(changes, std::vector{GameState::DECORATION});
  EXPECT_FALSE(hud->IsButtonOfTypeActive<DecorationNavigationButton>());
}

// The floor swaps the middle tab for the one that opens the machines; the player must still see one name.
TEST_F(NavigationTest, TheMiddleTabHasOneNameOnEveryScreen) {
  Boot();
  Game.RunSeconds(1);
  // Equal names fall together in a set, so a differing label on either screen would show up as a
  // second entry.
  std::set<std::string> names;
  for (const char* line : {"wait 1", "tap ShopTab\nwait 1"}) {
    Drive(line);
    for (const auto& label :
         engine::Scenes::Top().FindBelow("WorkshopButton")->GetAllInChildren<engine::Label>())
      names.insert(label->Text());
  }
  EXPECT_EQ(names, std::set<std::string>{engine::Localization::Get("Navigation_Workshop")});
}

}  // namespace
}  // namespace moonmill
