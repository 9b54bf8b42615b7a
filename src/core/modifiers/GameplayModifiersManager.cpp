/*
 * Keeps AppliedModifiers in step with the modifiers whose effects are in force. Newly added player
 * items feed their modifiers in through an event, and other callers use the public methods.
 * Single, tagged and full removals all funnel into RemoveGameplayModifiers, as single applications
 * do into ApplyGameplayModifiers, so effect, record and event stay together.
 */
#include "core/modifiers/GameplayModifiersManager.h"

#include "core/helpers/Lists.h"
#include "core/helpers/LogHelper.h"
#include "data/items/ItemModels.h"
#include "data/player/PlayerManager.h"

namespace moonmill {

void GameplayModifiersManager::OnEnable() {
  PlayerManager::OnItemsAdded.Add(this, [this](const PlayerItemList& items) {
    // Each item is applied by its own call, so adding three such items raises the applied event
    // three times.
    for (const auto& item : PlayerManager::GetModifiersItemsFromPlayerItems(items)) {
      ApplyGameplayModifiers(item->Modifiers);
    }
  });
}

void GameplayModifiersManager::OnDisable() { PlayerManager::OnItemsAdded.RemoveAll(this); }

void GameplayModifiersManager::ApplyGameplayModifiers(const std::optional<GameplayModifierList>& modifiers) {
  if (!modifiers) {
    LogHelper::LogWarning("Unable to apply gameplay modifiers. Null list of modifiers");
    return;
  }
  for (const auto& modifier : *modifiers) {
    if (!modifier) continue;
    modifier->Apply();
    // Nothing filters duplicates: an object applied twice takes effect twice and is listed twice.
    AppliedModifiers.push_back(modifier);
  }
  OnGameplayModifiersApplied.Raise();
}

void GameplayModifiersManager::ApplyGameplayModifier(const std::shared_ptr<GameplayModifierModel>& modifier) {
  if (!modifier) {
    LogHelper::LogWarning("Unable to apply gameplay modifier. Null config for modifier");
    return;
  }
  ApplyGameplayModifiers(GameplayModifierList{modifier});
}

void GameplayModifiersManager::RemoveGameplayModifiers(const std::optional<GameplayModifierList>& modifiers) {
  if (!modifiers) {
    LogHelper::LogWarning("Unable to remove gameplay modifiers. Null list of modifiers");
    return;
  }
  for (const auto& modifier : *modifiers) {
    if (!modifier) continue;
    modifier->Undo();
    RemoveFirst(AppliedModifiers, modifier);
  }
  OnGameplayModifiersRemoved.Raise();
}

void GameplayModifiersManager::RemoveGameplayModifier(
    const std::shared_ptr<GameplayModifierModel>& modifier) {
  if (!modifier) {
    LogHelper::LogWarning("Unable to remove gameplay modifier. Null config for modifier");
    return;
  }
  RemoveGameplayModifiers(GameplayModifierList{modifier});
}

void GameplayModifiersManager::RemoveGameplayModifiersWithTag(const std::string& tag) {
  // Works on a copy, because RemoveGameplayModifiers shrinks AppliedModifiers while it walks its
  // argument. If no tag matches, the removed event is still raised.
  GameplayModifierList tagged = AppliedModifiers;
  std::erase_if(tagged, [&](const auto& modifier) { return modifier->Tag != tag; });
  RemoveGameplayModifiers(tagged);
}

void GameplayModifiersManager::RemoveAllGameplayModifiers() {
  // Copied for the same reason: the loop must not walk the list it is erasing from.
  RemoveGameplayModifiers(GameplayModifierList(AppliedModifiers));
}

}  // namespace moonmill
