/*
 * Works out the name under which an analytics event is sent, from the rename table, the suffix
 * list and the current game mode.
 */
#include "core/configuration/AnalyticsConfiguration.h"

#include "core/helpers/GameModeManager.h"
#include "core/helpers/Lists.h"

namespace moonmill {

std::string AnalyticsConfiguration::NameToSend(const std::string& eventName) const {
  // An event with no entry keeps its own name.
  return WithEventSuffix(EventsToRename.GetOr(eventName, eventName));
}

std::string AnalyticsConfiguration::WithEventSuffix(const std::string& eventName) const {
  const bool inEvent = GameModeManager::CurrentGameMode() == GameModeConstants::LIMITED_TIME_EVENT;
  return inEvent && Holds(EventsForLTE, eventName) ? eventName + "_LTE" : eventName;
}

}  // namespace moonmill
