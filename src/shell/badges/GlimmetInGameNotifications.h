/*
 * Declares the checks that work out whether a dot is due, and `SetDot`, which brings the shown
 * state in line with their answer.
 */
#pragma once

#include <string>

#include "core/widgets/InGameNotificationManager.h"

namespace moonmill {

// Decides when each of the game's red dots shows. It holds each id at most once.
class GlimmetInGameNotifications : public InGameNotificationManager {
 public:
  static constexpr const char* MAIN_SCREEN_NOTIFICATION = "MainScreenNotification";
  static constexpr const char* MAP_SCREEN_NOTIFICATION = "MapDotNotification";
  static constexpr const char* SHOP_SCREEN_NOTIFICATION = "ShopDotNotification";
  static constexpr const char* DECORATION_SCREEN_NOTIFICATION = "DecorationDotNotification";
  static constexpr const char* NEW_MANANGER_NOTIFICATION = "NewManagerDotNotification";

  // Answers for a single Pockle, where `CheckForNewManagerItems` asks the same of those obtained
  // for each generator.
  static bool IsNewManagerNotificationActiveFor(const std::string& pockleId);

  void CheckInitialNotifications() override;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnFocus(bool focused) override;

  void SetDot(const std::string& id, bool shown);
  engine::Routine CheckWelcomeBack();
  void CheckNextAppointmentTime();
  void CheckForNewItems();
  void CheckForDecorationItems();
  void CheckForNewManagerItems();

  // The pending lighting of the map dot. Cancel it before assigning a new one, so that just one is
  // waiting.
  engine::DelayedCall _scheduleAppontment;
};

}  // namespace moonmill
