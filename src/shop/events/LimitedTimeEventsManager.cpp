#include "shop/events/LimitedTimeEventsManager.h"

#include "core/helpers/GameModeManager.h"
#include "core/helpers/LogHelper.h"
#include "engine/text/Strings.h"

namespace moonmill {

std::string LimitedTimeEventsManager::GetConfigurationMapping(const std::string& key,
                                                              bool fromConfiguration) const {
  if (!ActiveEvent || GameModeManager::CurrentGameMode() == GameModeConstants::MAIN_GAME) return key;
  if (!fromConfiguration) return key + "_" + ActiveEvent->Name;
  const std::string* mapped = ActiveEvent->Configurations.Find(key);
  if (!mapped) return key;
  LogHelper::LogSdk(engine::Format("Using mapped version of {0}: {1}", key, *mapped));
  return *mapped;
}

}  // namespace moonmill
