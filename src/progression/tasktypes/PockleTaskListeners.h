/*
 * Turns game events into progress on the tasks that `PockleTaskModels.h` defines. Each listener
 * names its task model as the template argument, subscribes to one event in `Listen`, and advances
 * its tasks in the handler. Most handlers add a fixed 1 per event, while spending adds the amount
 * spent and the level goal is counted anew.
 */
#pragma once

#include "data/player/CurrencyKeys.h"
#include "data/player/PlayerEvents.h"
#include "progression/tasks/GatedTaskListener.h"
#include "progression/tasktypes/PockleTaskModels.h"
#include "workers/PocklesManager.h"

namespace moonmill {

class SpendPotionsTaskListener : public GatedTaskListener<SpendPotionsTaskModel> {
  void Listen() override {
    Follow(PlayerEvents::OnCurrencyBalanceChanged, &SpendPotionsTaskListener::CurrencyBalanceChanged);
  }

  void CurrencyBalanceChanged(const std::string& currency, int32_t delta) {
    // Spending arrives as a negative change, so the sign is turned: a delta of -30 advances by 30.
    // The cast comes before the minus because the lowest `int32_t` has no positive counterpart.
    if (currency == CurrencyKeys::Upgrade) AdvanceAll(-static_cast<double>(delta));
  }
};

class UnlockPockleTaskListener : public GatedTaskListener<UnlockPockleTaskModel> {
  void Listen() override {
    Follow(PocklesManager::OnPockleUnlocked, &UnlockPockleTaskListener::PockleUnlocked);
  }

  void PockleUnlocked() { AdvanceAll(1); }
};

class UpgradePockleTaskListener : public GatedTaskListener<UpgradePockleTaskModel> {
  void Listen() override {
    Follow(PocklesManager::OnPockleLevelUp, &UpgradePockleTaskListener::PockleLevelUp);
  }

  void PockleLevelUp() { AdvanceAll(1); }
};

class UpgradeManagersTaskListener : public ITaskListener<UpgradeManagersTaskModel> {
  void Listen() override {
    Follow(PocklesManager::OnPockleLevelUp, &UpgradeManagersTaskListener::PockleLevelUp);
  }

  void PockleLevelUp() { AdvanceAll(1); }
};

class PromoteManagersTaskListener : public ITaskListener<PromoteManagersTaskModel> {
  void Listen() override {
    Follow(PocklesManager::OnPockleRankUp, &PromoteManagersTaskListener::PockleRankUp);
  }

  void PockleRankUp() { AdvanceAll(1); }
};

class ReachLevelManagersTaskListener : public ITaskListener<ReachLevelManagersTaskModel> {
  void Listen() override {
    Follow(PocklesManager::OnPockleLevelUp, &ReachLevelManagersTaskListener::PockleLevelUp);
  }

  void PockleLevelUp() {
    // A level-up matters here only when it takes a Pockle to the wanted level, so the count is
    // taken again and the gap is the progress. With 4 Pockles at the level and an `Amount` of 3
    // that is 1, otherwise usually 0.
    AdvanceEach(
        [](const ReachLevelManagersTaskModel& task) { return task.GetCurrentAmount() - task.Amount; });
  }
};

}  // namespace moonmill
