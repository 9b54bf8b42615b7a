/*
 * Tries a machine's badges again when a tutorial is completed or a generator is first bought, on
 * top of the occasions that the base handler subscribes to.
 */
#include "workers/floor/WorkshopPockleNotificationHandler.h"

#include "factory/generators/GeneratorManager.h"
#include "tutorials/TutorialsEvents.h"

namespace moonmill {

void WorkshopPockleNotificationHandler::Subscribe() {
  PockleBadgeHandler::Subscribe();
  TutorialsEvents::OnTutorialCompleted.Add(this, &PockleBadgeHandler::TryNotifications);
  GeneratorManager::OnGeneratorFirstPurchase.Add(this, &PockleBadgeHandler::TryNotifications);
}

}  // namespace moonmill
