/*
 * Defines the tasks about Pockles: what each one shows and, for some, how much progress it starts
 * with. A model that overrides `InitializeTaskModel` takes what the player already has into
 * `Amount`; the others leave that to their base. Afterwards the listeners in
 * `PockleTaskListeners.h` advance them as events arrive. The level goal differs in that its
 * progress is a count of the present state, which its listener asks for again at each level-up.
 */
#pragma once

#include "engine/ui/Localization.h"
#include "progression/tasks/ITaskDescription.h"

namespace moonmill {

// Counts the upgrade currency spent.
class SpendPotionsTaskModel : public TaskKind<SpendPotionsTaskModel> {
 public:
  std::string GetLocalizedDescription() const override {
    return engine::Localization::Get("TaskDescription_SpendPotions");
  }
  std::string GetIconName() const override { return "spend_potion"; }
  std::string GetInfoName() const override { return "quest_info_upgrade_manager"; }
};

// Counts the Pockles unlocked from now on.
class UnlockPockleTaskModel : public TaskKind<UnlockPockleTaskModel> {
 public:
  std::string GetLocalizedDescription() const override {
    return engine::Localization::Get("TaskDescription_UnlockPockle");
  }
  std::string GetIconName() const override { return "unlock_pockles"; }
  std::string GetInfoName() const override { return "quest_info_upgrade_manager"; }
};

// Counts level-ups from now on.
class UpgradePockleTaskModel : public TaskKind<UpgradePockleTaskModel> {
 public:
  std::string GetLocalizedDescription() const override {
    return engine::Localization::Get("TaskDescription_UpgradePockle");
  }
  std::string GetIconName() const override { return "upgrade_pockles"; }
  std::string GetInfoName() const override { return "quest_info_upgrade_manager"; }
};

// Counts level-ups, earlier ones included.
class UpgradeManagersTaskModel : public TaskKind<UpgradeManagersTaskModel> {
 public:
  // Sums the levels gained so far, so that the listener need only add 1 for each later one.
  void InitializeTaskModel() override;
  std::string GetLocalizedDescription() const override {
    return engine::Localization::Get("TaskDescription_UpgradeManagers");
  }
  std::string GetIconName() const override { return "upgrade_pockles"; }
  std::string GetInfoName() const override { return "quest_info_upgrade_manager"; }
};

// Counts promotions, earlier ones included.
class PromoteManagersTaskModel : public TaskKind<PromoteManagersTaskModel> {
 public:
  // Starts from the ranks already reached; the listener adds 1 for each later rank-up.
  void InitializeTaskModel() override;
  std::string GetLocalizedDescription() const override {
    return engine::Localization::Get("TaskDescription_PromoteManagers");
  }
  std::string GetIconName() const override { return "promote_pockles"; }
  std::string GetInfoName() const override { return "quest_info_promote_manager"; }
};

// Counts the Pockles at or above the "Level" of its `Data`.
class ReachLevelManagersTaskModel : public TaskKind<ReachLevelManagersTaskModel> {
 public:
  // Pockles that are at the level already count from the start. The listener advances by the
  // difference between the count and `Amount`, so the two have to begin in step.
  void InitializeTaskModel() override { Amount += GetCurrentAmount(); }
  std::string GetLocalizedDescription() const override;
  std::string GetIconName() const override { return "upgrade_pockles"; }
  std::string GetInfoName() const override { return "quest_info_upgrade_manager"; }

  // Takes a fresh count from `PocklesManager` at each call and leaves `Amount` alone.
  int GetCurrentAmount() const;

 private:
  // Has to run before `_levelToReach` is used, so both the count and the description call it
  // first. It is const because they are.
  void CacheVariables() const;

  // Stays -1 until "Level" has been read from `Data`, and also when `Data` has none. Mutable, as
  // const methods fill it in.
  mutable int _levelToReach = -1;
};

}  // namespace moonmill
