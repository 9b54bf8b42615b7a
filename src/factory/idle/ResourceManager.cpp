/*
 * Reads and changes balances directly in the user model that IdleUserManager holds, so there is no
 * second copy to keep in step, and that manager must exist before a balance is touched.
 */
#include "factory/idle/ResourceManager.h"

#include "core/helpers/ConfigHelper.h"
#include "factory/idle/IdleUserManager.h"

namespace moonmill {

namespace {

engine::OrderedMap<std::string, double>& ResourceBalances() {
  return IdleUserManager::Instance->GetUser().Resources;
}

}  // namespace

double ResourceManager::GetResourceAmount(const std::string& resourceName) const {
  return ResourceBalances().GetOr(resourceName);
}

bool ResourceManager::IsValidResource(const std::string& resourceName) const {
  return ResourceBalances().Contains(resourceName);
}

void ResourceManager::ModifyResource(const std::string& resourceName, double amount, bool triggerEvent) {
  ResourceBalances()[resourceName] += amount;
  if (triggerEvent) OnResourceBalanceChanged.Raise(resourceName, amount);
}

// Resets points alone; other resources keep their balances. Without the "game" config points
// become 0, and no change event is raised.
void ResourceManager::SoftResetResources() {
  const auto game = ConfigHelper::LoadConfig<IdleGameModel>("game");
  ResourceBalances()[POINTS] = game ? game->StartingBalance : 0;
}

}  // namespace moonmill
