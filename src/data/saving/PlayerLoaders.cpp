/*
 * Start-up steps that hand their work to the player manager. The local and item steps end within
 * `StartLoading`; the cloud step ends later, when its callback arrives.
 */
#include "data/saving/PlayerLoaders.h"

#include "core/helpers/LogHelper.h"
#include "data/player/PlayerManager.h"

namespace moonmill {

void LocalPlayerLoader::StartLoading() {
  PlayerManager::Instance->LoadLocalPlayer();
  FinishedLoading(true);
}

void ServerPlayerLoader::StartLoading() {
  LogHelper::LogSdk("Loading Server Player Data");
  PlayerManager::Instance->LoadServerPlayer({this, &ServerPlayerLoader::CompletePlayerInitialization});
}

void ServerPlayerLoader::CompletePlayerInitialization(bool success) {
  // Runs after a failure too, and before the step reports its end.
  PlayerManager::Instance->InitializePlayerInfo();
  FinishedLoading(success);
}

void PlayerItemsLoader::StartLoading() {
  PlayerManager::Instance->LoadPlayerItemsModifiers();
  FinishedLoading(true);
}

}  // namespace moonmill
