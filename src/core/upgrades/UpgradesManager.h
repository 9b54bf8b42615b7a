#pragma once

#include "core/modifiers/GameplayModifierModel.h"
#include "core/startup/LoadableSingleton.h"

namespace moonmill {

class ICost;

struct UpgradeModel {
  std::string UpgradeName;
  // Null when it is free.
  std::shared_ptr<ICost> Cost;
  std::optional<GameplayModifierList> GameplayModifiers;

  void Fields(engine::Archive& archive);
};

using UpgradeList = std::vector<std::shared_ptr<UpgradeModel>>;

// The document "upgrades".
struct UpgradesConfig {
  std::optional<UpgradeList> Upgrades;

  void Fields(engine::Archive& archive) { archive("Upgrades", Upgrades); }
};

// Sells permanent bundles of modifiers. The back end confirms each purchase and records what is owned.
class UpgradesManager : public LoadableSingleton<UpgradesManager> {
 public:
  void StartLoading() override;

  // Pays at once, and pays back if the back end refuses.
  void BuyUpgrade(const std::string& upgradeName);
  void ApplyUpgrade(const std::string& upgradeName);
  std::optional<UpgradeList> GetAllUpgrades() const;
  std::shared_ptr<UpgradeModel> GetUpgradeByName(const std::string& upgradeName) const;

 private:
  std::optional<UpgradesConfig> _config;
  std::vector<std::string> _boughtUpgrades;
};

}  // namespace moonmill
