#pragma once

#include "shell/navigation/GameStateManager.h"
#include "shop/calendar/CalendarManager.h"

namespace moonmill {

// Opens the calendar each time the player comes to the factory with the day unclaimed.
class GlimmetCalendarManager : public CalendarManager {
 public:
  // There is a calendar, and the player is far enough into the tutorials to meet it.
  static bool IsOffered();

 private:
  void OnEnable() override;
  void OnDisable() override;

  void GameStateChanged(GameState state);
};

}  // namespace moonmill
