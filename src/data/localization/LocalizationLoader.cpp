/*
 * Requests the table of texts and feeds it to the engine's localization; a table that cannot be
 * read is logged, and loading still finishes.
 */
#include "data/localization/LocalizationLoader.h"

#include "core/helpers/LogHelper.h"
#include "engine/ui/Localization.h"

namespace moonmill {

void LocalizationLoader::StartLoading() {
  const auto takeTexts = [](const std::string& csv) {
    if (!engine::Localization::Load(csv))
      LogHelper::LogError("The downloaded Localization.csv is no table of texts");
  };
  _service.GetLocalization(takeTexts, {this, &LocalizationLoader::FinishedLoading});
}

}  // namespace moonmill
