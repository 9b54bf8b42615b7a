/*
 * Switches between the main game and a limited-time event. Every change goes through `ChangeTo`,
 * which stores the mode before it raises the event, so a listener that asks for the current mode
 * gets the new one. The scene is loaded last.
 */
#include "core/helpers/GameModeManager.h"

#include "core/modifiers/GameplayModifiersManager.h"
#include "core/scenes/DunmoreSceneManager.h"

namespace moonmill {

void GameModeManager::ChangeToMainGame(const std::string& sceneToLoad) {
  ChangeTo(GameModeConstants::MAIN_GAME, sceneToLoad);
}

void GameModeManager::ChangeToLimitedTimeEvent(const std::string& sceneToLoad) {
  ChangeTo(GameModeConstants::LIMITED_TIME_EVENT, sceneToLoad);
}

void GameModeManager::ChangeGameMode(const std::string& sceneToLoad) {
  if (CurrentGameMode() == GameModeConstants::MAIN_GAME) {
    ChangeToLimitedTimeEvent(sceneToLoad);
  } else {
    ChangeToMainGame(sceneToLoad);
  }
}

void GameModeManager::ChangeTo(const std::string& gameMode, const std::string& sceneToLoad) {
  *_currentGameMode = gameMode;
  // Done before the event is raised, so modifiers that a listener adds for the new mode stay.
  if (GameplayModifiersManager::Instance) GameplayModifiersManager::Instance->RemoveAllGameplayModifiers();
  OnGameModeChanged.Raise(gameMode);
  if (!sceneToLoad.empty()) DunmoreSceneManager::LoadScene(sceneToLoad, false);
}

}  // namespace moonmill
