/*
 * Decides when each badge applies, either to a Pockle's icon or to a generator on the floor. Icon
 * badges hold a Pockle id, whereas floor badges hold a generator id and go through `Worker` to
 * reach a Pockle. Both kinds share `AffordableStep`, whose single answer keeps promotion and
 * level-up from applying together.
 */
#include "workers/badges/PockleBadges.h"

#include <algorithm>

#include "data/player/GlimmetPlayerManager.h"
#include "factory/generators/GeneratorManager.h"
#include "progression/TutorialGate.h"
#include "shell/badges/GlimmetInGameNotifications.h"
#include "workers/PockleDisplay.h"
#include "workers/PocklesManager.h"

namespace moonmill {
namespace {

enum class NextStep { None, LevelUp, Promotion };

NextStep AffordableStep(const std::string& pockleId) {
  const auto pockles = PocklesManager::Instance;
  // The model is tested first because the price queries throw for an id that is not configured.
  // This also covers the empty id that `Worker` may give.
  if (!pockles->GetPockleModel(pockleId) || !pockles->CanBuyNextLevel(pockleId)) return NextStep::None;
  // With the next rank at level 10, level 9 offers a promotion and level 8 a level-up.
  return pockles->IsNextLevelTierUp(pockleId) ? NextStep::Promotion : NextStep::LevelUp;
}

}  // namespace

bool NewPockleGridItemNotification::Try() const {
  return !_id.empty() && GlimmetPlayerManager::Instance->ItemHasNeverBeenSeen(_id);
}

bool SelectedPockleGridItemNotification::Try() const {
  const std::string generatorId = PocklesManager::Instance->GetGeneratorIdForPockle(_id);
  return !generatorId.empty() && PocklesManager::Instance->GetPockleInGenerator(generatorId) == _id;
}

bool PromotePockleGridItemNotification::Try() const { return AffordableStep(_id) == NextStep::Promotion; }

bool LevelUpPockleGridItemNotification::Try() const { return AffordableStep(_id) == NextStep::LevelUp; }

bool GameplayGridItemNotification::IsOpen() const {
  return TutorialGate::IsCompleted(PockleDisplay::PocklesTutorial) &&
         GeneratorManager::Instance->GetGeneratorAmount(_id) > 0;
}

// Empty while the floor badges are closed, and when nobody is chosen.
std::string GameplayGridItemNotification::Worker() const {
  return IsOpen() ? PocklesManager::Instance->GetPockleInGenerator(_id) : "";
}

bool SwitchPockleWorkshopNotification::Try() const {
  // Asks about all the Pockles obtained for the generator, not just its worker.
  return IsOpen() && std::ranges::any_of(PocklesManager::Instance->GetPockleIdsObtainedForGenerator(_id),
                                         GlimmetInGameNotifications::IsNewManagerNotificationActiveFor);
}

bool PromotePockleWorkshopNotification::Try() const {
  return AffordableStep(Worker()) == NextStep::Promotion;
}

bool LevelUpPockleWorkshopNotification::Try() const { return AffordableStep(Worker()) == NextStep::LevelUp; }

}  // namespace moonmill
