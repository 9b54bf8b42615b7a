#pragma once

#include "core/modifiers/GameplayModifierModel.h"
#include "core/startup/Singleton.h"

namespace moonmill {

// Applies and undoes gameplay modifiers. Owners keep their modifiers and hand the same objects back.
class GameplayModifiersManager : public Singleton<GameplayModifiersManager> {
 public:
  // Each is raised once for a whole operation.
  static inline engine::Event<> OnGameplayModifiersApplied;
  static inline engine::Event<> OnGameplayModifiersRemoved;

  GameplayModifierList AppliedModifiers;

  // An absent list or modifier gives a warning; null members of a list are skipped.
  void ApplyGameplayModifiers(const std::optional<GameplayModifierList>& modifiers);
  void ApplyGameplayModifier(const std::shared_ptr<GameplayModifierModel>& modifier);
  // These two undo a modifier whether or not it was applied.
  void RemoveGameplayModifiers(const std::optional<GameplayModifierList>& modifiers);
  void RemoveGameplayModifier(const std::shared_ptr<GameplayModifierModel>& modifier);
  void RemoveGameplayModifiersWithTag(const std::string& tag);
  void RemoveAllGameplayModifiers();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonmill
