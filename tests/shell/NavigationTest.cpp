#include "shell/ShellTest.h"
#include "shell/navigation/DecorationNavigationButton.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/navigation/NavigationHud.h"

namespace moonmill {
namespace {

using NavigationTest = ShellTest;

TEST_F(NavigationTest, OnlyAButtonOfTheExactClassAndAnotherScreenChangesTheScreen) {
  Boot();
  Game.RunSeconds(1);
  const auto hud = NavigationHud::Instance;
  std::vector<GameState> changes;
  GameStateManager::OnGameStateChanged.Add(&Listener, [&](GameState state) { changes.push_back(state); });

  hud->SelectButtonOfType<NavigationButton>();
  EXPECT_FALSE(hud->IsButtonOfTypeActive<NavigationButton>());
  EXPECT_EQ(Game.Log.Count("Button of type 'NavigationButton' not found"), 1);
  hud->SelectButtonOfType<DecorationNavigationButton>();
  hud->SelectButtonOfType<DecorationNavigationButton>();
  EXPECT_EQ(changes, std::vector{GameState::DECORATION});
  EXPECT_FALSE(hud->IsButtonOfTypeActive<DecorationNavigationButton>());
}

}  // namespace
}  // namespace moonmill
