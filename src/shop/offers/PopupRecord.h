#pragma once

#include "core/helpers/TimeHelper.h"
#include "data/player/PlayerManager.h"

namespace moonmill {

// How often, and when last, an offer has come up by itself.
struct PopupRecord {
  static int32_t TimesShown(const std::string& offerId) {
    return PlayerManager::Instance->GetCounter(CounterKey(offerId));
  }

  static void MarkShown(const std::string& offerId) {
    const auto player = PlayerManager::Instance;
    player->SetCounter(CounterKey(offerId), 1, GameModeManager::CurrentGameMode(), true);
    player->SetTimer(engine::Format("{0}_PopupLastShown", offerId), TimeHelper::GetTimeInServer());
  }

 private:
  static std::string CounterKey(const std::string& offerId) {
    return engine::Format("{0}_PopupShownAmount", offerId);
  }
};

}  // namespace moonmill
