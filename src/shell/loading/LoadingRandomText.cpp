/*
 * Picks a random tip in two lookups once the loader named "LocalizationLoader" finishes: the text
 * under "loading_help_keys" is a comma-separated list of keys, and the chosen key is then looked
 * up itself.
 */
#include "shell/loading/LoadingRandomText.h"

#include "core/startup/DependencyManager.h"
#include "engine/math/Random.h"
#include "engine/text/Strings.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"

namespace moonmill {

void LoadingRandomText::LocalizationFinished(const std::string& loaderId) {
  if (loaderId == "LocalizationLoader") InitializeLoadingTexts();
}

void LoadingRandomText::InitializeLoadingTexts() {
  const auto keys = engine::Split(engine::Localization::Get("loading_help_keys"), ',');
  const auto label = Object().Get<engine::Label>();
  // A list of three keys gives the bounds 0 and 3.
  if (label)
    label->SetText(engine::Localization::Get(keys[engine::Chance().Range(0, static_cast<int>(keys.size()))]));
}

void LoadingRandomText::OnEnable() {
  DependencyManager::OnSomethingFinished.Add(this, &LoadingRandomText::LocalizationFinished);
}

void LoadingRandomText::OnDisable() { DependencyManager::OnSomethingFinished.RemoveAll(this); }

}  // namespace moonmill
