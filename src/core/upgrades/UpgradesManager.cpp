/*
 * Restores the owned upgrades at start-up, sells further ones and turns them into gameplay
 * modifiers. Loading reads the owned names from the player data, then the config, and applies the
 * names one by one. A purchase finds its model by name, takes the cost and asks the back end,
 * whose answer either records and applies the upgrade or gives the cost back. Both paths look
 * models up in `_config`, so nothing can be bought or applied before it is loaded.
 */
#include "core/upgrades/UpgradesManager.h"

#include "core/helpers/ConfigHelper.h"
#include "core/helpers/LogHelper.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "data/backend/BackendManager.h"
#include "data/costs/ICost.h"
#include "data/player/PlayerManager.h"

namespace moonmill {

void UpgradeModel::Fields(engine::Archive& archive) {
  archive("UpgradeName", UpgradeName);
  archive("Cost", Cost);
  archive("GameplayModifiers", GameplayModifiers);
}

void UpgradesManager::StartLoading() {
  const std::string stored = PlayerManager::Instance->GetFromPlayerData("Upgrades");
  // When no list can be read from the text, nothing counts as owned and loading goes on.
  _boughtUpgrades =
      JsonHelper::DesarializeObject<std::vector<std::string>>(stored).value_or(std::vector<std::string>());
  _config = ConfigHelper::LoadConfig<UpgradesConfig>("upgrades");
  // Needs `_config` from the step above. A name that the config lacks only logs a warning, and the
  // step still reports success.
  for (const std::string& name : _boughtUpgrades) ApplyUpgrade(name);
  FinishedLoading(true);
}

void UpgradesManager::BuyUpgrade(const std::string& upgradeName) {
  const auto upgrade = GetUpgradeByName(upgradeName);
  if (!upgrade) {
    LogHelper::LogWarning("Unable to buy upgrade. Fail trying to get upgrade by name: " + upgradeName);
    return;
  }
  const auto cost = upgrade->Cost;
  if (cost && !cost->HasEnough()) {
    LogHelper::Log("Unable to buy upgrade. Not enough to cover the cost!");
    return;
  }
  // Taken before the request goes out, so the cost is already paid while the answer is pending.
  if (cost) cost->DeductCost("Upgrade", true);

  const auto confirmed = [this, upgradeName] {
    _boughtUpgrades.push_back(upgradeName);
    ApplyUpgrade(upgradeName);
  };
  // Holds its own share of the cost, so the refund needs neither this manager nor its config.
  const auto refused = [cost] {
    if (cost) cost->RevertDeductCost();
  };
  // The refund is owed even if this manager has gone with its scene.
  BackendManager::Instance->ExecuteCloudCode("BuyUpgrade",
                                             TextMap{{"upgrade", JsonHelper::SerializeObject(*upgrade)}},
                                             {this, confirmed}, {engine::Forever(), refused});
}

void UpgradesManager::ApplyUpgrade(const std::string& upgradeName) {
  if (upgradeName.empty()) {
    LogHelper::LogWarning("Unable to execute upgrade. Null or empty upgrade name");
  } else if (const auto upgrade = GetUpgradeByName(upgradeName)) {
    GameplayModifiersManager::Instance->ApplyGameplayModifiers(upgrade->GameplayModifiers);
  } else {
    LogHelper::LogWarning("Unable to execute upgrade. Fail trying to get upgrade by name: " + upgradeName);
  }
}

std::optional<UpgradeList> UpgradesManager::GetAllUpgrades() const {
  // A configured but empty list is returned as it is, without the warning. The list is a copy, yet
  // its pointers lead to the config's own models.
  if (_config && _config->Upgrades) return _config->Upgrades;
  LogHelper::LogWarning("Unable to get all upgrades. None are configured");
  return std::nullopt;
}

std::shared_ptr<UpgradeModel> UpgradesManager::GetUpgradeByName(const std::string& upgradeName) const {
  if (upgradeName.empty()) {
    LogHelper::LogWarning("Unable to get upgrade by name. Null or empty upgrades name");
  } else if (!_config) {
    LogHelper::LogWarning("Unable to get upgrade by name. Null upgrades config");
  } else if (!_config->Upgrades) {
    LogHelper::LogWarning("Unable to get upgrade by name. Null upgrade dictionary");
  } else {
    // The first match wins and null entries are passed over. An unknown name gives null without a
    // log here, which leaves the warning to the caller.
    for (const auto& upgrade : *_config->Upgrades) {
      if (upgrade && upgrade->UpgradeName == upgradeName) return upgrade;
    }
  }
  return nullptr;
}

}  // namespace moonmill
