/*
 * Builds the local services on paths under one folder and registers each under its interface, so
 * users of the interface need not name the local class.
 */
#include "services/cloud/CloudServices.h"

#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"
#include "services/cloud/CrashReporter.h"
#include "services/cloud/LocalCloud.h"
#include "services/cloud/SocialPlatform.h"

namespace services {

void ProvideLocalCloud() {
  const std::filesystem::path folder = std::filesystem::path(engine::DataFolder()) / "cloud";
  // A missing asset gives an empty JSON object, which still parses as a configuration.
  const std::string remoteConfig = engine::Assets::Read("settings/RemoteConfig.json").value_or("{}");
  engine::Provide<Cloud>(std::make_shared<LocalCloud>(folder, remoteConfig));
  engine::Provide<CrashReporter>(std::make_shared<FolderCrashReporter>(folder / "crash-reports"));
  engine::Provide<SocialPlatform>(std::make_shared<LocalSocialPlatform>(folder / "game-service-account.txt"));
}

}  // namespace services
