/*
 * Shows the balance of one resource, starting once ResourceManager has loaded and then following
 * balance changes.
 */
#include "factory/widgets/ResourceLabel.h"

#include "core/startup/DependencyManager.h"
#include "core/widgets/ShownAmount.h"
#include "engine/text/Strings.h"
#include "engine/ui/Label.h"
#include "factory/idle/ResourceManager.h"

namespace moonmill {

void ResourceLabel::Fields(engine::Archive& archive) {
  archive("ResourceKey", ResourceKey);
  archive("NumberFormatterName", NumberFormatterName);
  archive("ShowCurrencyIcon", ShowCurrencyIcon);
}

void ResourceLabel::OnEnable() {
  DependencyManager::OnSomethingFinished.Add(this, &ResourceLabel::CheckLoader);
  // Covers a label enabled after loading, when the finished event has already passed; otherwise
  // CheckLoader starts it.
  if (ResourceManager::Instance && ResourceManager::Instance->IsLoaded) InitializeLabel();
}

void ResourceLabel::OnDisable() { DependencyManager::OnSomethingFinished.RemoveAll(this); }

void ResourceLabel::CheckLoader(const std::string& loader) {
  if (ResourceManager::Instance && loader == ResourceManager::Instance->Id) InitializeLabel();
}

void ResourceLabel::InitializeLabel() {
  UpdateLabel(ResourceKey, 0);
  // Initialising can happen more than once, so the old subscription is removed first to keep a
  // single one.
  ResourceManager::OnResourceBalanceChanged.RemoveAll(this);
  ResourceManager::OnResourceBalanceChanged.Add(this, &ResourceLabel::UpdateLabel);
}

// The amount in the event is ignored and the balance is read from the manager, which is why
// InitializeLabel can pass 0.
void ResourceLabel::UpdateLabel(const std::string& resourceName, double /*amount*/) {
  if (resourceName != ResourceKey) return;
  const std::string balance =
      ShownNumber(ResourceManager::Instance->GetResourceAmount(ResourceKey), NumberFormatterName);
  Object().Get<engine::Label>()->SetText(
      ShowCurrencyIcon ? engine::Format("<sprite name=\"{0}\">{1}", ResourceKey, balance) : balance);
}

}  // namespace moonmill
