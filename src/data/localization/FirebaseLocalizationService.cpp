/*
 * Races a download of the localization table against a timer and lets whichever ends first report
 * to the caller. Both handlers pass through `_inited`, so the later one does nothing and
 * `loadedCallback` runs once. Any bytes are handed over before `loadedCallback`, so the caller has
 * them when loading counts as finished.
 */
#include "data/localization/FirebaseLocalizationService.h"

#include "core/helpers/LogHelper.h"
#include "data/errors/CloudLog.h"
#include "data/settings/BackendConfiguration.h"
#include "engine/platform/Files.h"
#include "engine/scene/Engine.h"
#include "services/cloud/Cloud.h"

namespace moonmill {

void FirebaseLocalizationService::GetLocalization(engine::Callback<std::string> overideCallback,
                                                  engine::Callback<bool> loadedCallback) {
  LogHelper::LogSdk("Downloading Localization.csv from Firebase Storage");
  const FirebaseBackendConfiguration& settings = BackendSettings().FirebaseBackendConfiguration;
  const auto giveUp = [this, loadedCallback] {
    if (std::exchange(_inited, true)) return;
    LogHelper::LogSdk("Timeout reached, so discard remote localization");
    loadedCallback(true);
  };
  // The floating-point divisor keeps fractions of the delay: 2500 gives 2.5, not 2.
  engine::Post({this, giveUp}, settings.StorageTimeout / 1000.0);

  // Not the configuration's file: a download of that one which timed out may still be writing to it.
  const std::filesystem::path file = std::filesystem::path(engine::DataFolder()) / "temp-localization";
  const auto onDownloaded = [=, this](const services::CallOutcome& download) {
    if (std::exchange(_inited, true)) return;
    LogCloudFailure(download, "Storage Localization download was canceled",
                    "Storage download of Localization failed with exception: {0}");
    // A failed or cancelled download skips only this line: the `true` below means that loading is
    // over, not that a table came.
    if (download.Completed()) overideCallback(engine::ReadFile(file).Bytes);
    loadedCallback(true);
  };
  engine::Use<services::Cloud>()
      .Download(settings.StorageUrl + "/Localization.csv", file, {})
      .Then(this, onDownloaded);
}

}  // namespace moonmill
