/*
 * Loads the idle state through the base class, then gives the player store a save method that
 * persists it without raising `OnIdleUserSaved`.
 */
#include "factory/idle/GlimmetIdleUserManager.h"

#include "data/player/PlayerManager.h"

namespace moonmill {

void GlimmetIdleUserManager::StartLoading() {
  IdleUserManager::StartLoading();
  PlayerManager::Instance->SetSaveMethod({this, &GlimmetIdleUserManager::PersistUserWithoutEvent});
}

}  // namespace moonmill
