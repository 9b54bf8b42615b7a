/*
 * Grants the starting gifts through the same transaction, level and purchase managers that hold
 * the player's belongings, after asking them what is already owned.
 */
#include "tutorials/FirstMachineGift.h"

#include "data/transactions/GlimmetItemTransaction.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/idle/IdleUserManager.h"
#include "workers/PocklesManager.h"
#include "workers/floor/PockleUnlockedGeneratorAnimation.h"

namespace moonmill {

void FirstMachineGift::GivePockle() {
  const std::string pockle = GlimmetGeneratorManager::Current()->GetFirstPockleName();
  if (PocklesManager::Instance->GetPockleLevel(pockle) > 0) return;
  // Marked as seen before the Pockle is granted, so the unlock animation already counts as shown
  // when it arrives.
  PockleUnlockedGeneratorAnimation::Instance->SetPockleAnimationAsSeen({pockle});
  GlimmetItemTransaction(pockle, 1, true).ApplyTransaction("FTUE", true);
  PocklesManager::Instance->LevelUpPockle(pockle, true, "FTUE");
}

void FirstMachineGift::GiveUnits() {
  constexpr int UnitsWithGift = 10;
  GlimmetGeneratorManager& generators = *GlimmetGeneratorManager::Current();
  const std::string first = generators.GetFirstGeneratorName();
  if (generators.GetGeneratorAmount(first) >= UnitsWithGift) return;
  // Buys a fixed nine units, not the difference, so a player who holds one ends with ten.
  generators.PurchaseGenerator(first, UnitsWithGift - 1, true);
  IdleUserManager::Instance->GetGeneratorFromUser(first)->WaitForCollection = false;
  // The early return above skips this too, so it happens only along with the gift of units.
  generators.SetGeneratorProductionTime("generator_2", 3);
}

}  // namespace moonmill
