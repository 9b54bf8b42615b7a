/*
 * Connects the balance label to one resource of the resource manager. Changes to other resources
 * are ignored, and fractions reach the base label unrounded.
 */
#include "shell/hud/GlimmetResourceLabel.h"

#include "core/startup/DependencyManager.h"
#include "factory/idle/ResourceManager.h"

namespace moonmill {

void GlimmetResourceLabel::Fields(engine::Archive& archive) {
  BalanceLabel::Fields(archive);
  archive("ResourceKey", ResourceKey);
}

void GlimmetResourceLabel::CheckLoader(const std::string& loader) {
  // The event names whichever loader has finished, so only the resource manager's own id counts.
  if (ResourceManager::Instance && loader == ResourceManager::Instance->Id) InitializeLabel();
}

void GlimmetResourceLabel::InitializeLabel() {
  UpdateLabel(ResourceManager::POINTS, 0);
  EnableAutoUpdate();
}

void GlimmetResourceLabel::UpdateLabel(const std::string& resourceKey, double amount) {
  // The amount only tells a gain from a loss; the number shown is read afresh through Balance,
  // which needs the manager to exist.
  if (resourceKey == ResourceKey) BalanceChanged(amount);
}

void GlimmetResourceLabel::OnEnable() {
  DependencyManager::OnSomethingFinished.Add(this, &GlimmetResourceLabel::CheckLoader);
  ResourceManager::OnResourceBalanceChanged.Add(this, &GlimmetResourceLabel::UpdateLabel);
  // Covers a manager that finished loading before this label was enabled.
  if (ResourceManager::Instance && ResourceManager::Instance->IsLoaded) InitializeLabel();
}

void GlimmetResourceLabel::OnDisable() {
  DependencyManager::OnSomethingFinished.RemoveAll(this);
  ResourceManager::OnResourceBalanceChanged.RemoveAll(this);
}

double GlimmetResourceLabel::Balance() const {
  return ResourceManager::Instance->GetResourceAmount(ResourceKey);
}

}  // namespace moonmill
