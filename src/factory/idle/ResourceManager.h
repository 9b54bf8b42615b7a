#pragma once

#include "core/startup/LoadableSingleton.h"

namespace moonmill {

// The wallet over the idle state's resource balances.
class ResourceManager : public LoadableSingleton<ResourceManager> {
 public:
  static constexpr const char* POINTS = "points";

  // The resource, and the signed change.
  static inline engine::Event<std::string, double> OnResourceBalanceChanged;

  void StartLoading() override { FinishedLoading(true); }

  double GetResourceAmount(const std::string& resourceName) const;
  bool HasEnough(const std::string& resourceName, double amount) const {
    return amount <= GetResourceAmount(resourceName);
  }
  bool IsValidResource(const std::string& resourceName) const;
  // Does not save, and lets the balance go below zero.
  void ModifyResource(const std::string& resourceName, double amount, bool triggerEvent = true);
  void SoftResetResources();
};

}  // namespace moonmill
