/*
 * Serializes and checks the settings for the configuration server and the built-in files, and
 * reads those files. The validators collect every problem they test for instead of stopping at the
 * first, and the list they fill decides their result. The loaders build on this: they validate the
 * settings, take their server address from here and read built-in text through
 * `ReadBuiltInConfig`.
 */
#include "telemetry/gameconfig/ConfigSettings.h"

#include "engine/assets/Assets.h"
#include "engine/text/Strings.h"

namespace moonmill {

void ConfigServerData::Fields(engine::Archive& archive) {
  // The keys are the names in stored data and are independent of the member names. A changed key
  // no longer matches data written under the old one.
  archive("serverName", ServerName);
  archive("appId", AppId);
  archive("serverType", ServerType);
}

void QuillmoorConfigServerSettings::Fields(engine::Archive& archive) {
  archive("requestTimeout", RequestTimeout);
  archive("serverOptions", ServerOptions);
  archive("selectedServerAppId", SelectedServerAppId);
  archive("selectedServerType", SelectedServerType);
  archive("selectedIndex", SelectedIndex);
  archive("productionHost", ProductionHost);
  archive("developmentHost", DevelopmentHost);
}

std::string QuillmoorConfigServerSettings::GetServerUrl() const {
  return (SelectedServerType == EServerType::PRODUCTION ? ProductionHost : DevelopmentHost) +
         "/configuration-feeder";
}

bool QuillmoorConfigServerSettings::IsValid(std::vector<std::string>& errors) const {
  // Whatever the caller's list held is discarded, so a caller that combines several checks passes
  // a separate list to each.
  errors.clear();
  if (ServerOptions.empty()) errors.emplace_back("At least 1 server option has to be set");
  if (engine::IsBlank(SelectedServerAppId))
    errors.emplace_back("the selected server option has to have 'appId' defined");
  return errors.empty();
}

void GeneratedFileSettings::Fields(engine::Archive& archive) {
  archive("m_masterClassName", MasterClassName);
  archive("m_configName", ConfigName);
  archive("m_nameSeparator", NameSeparator);
  archive("m_variantName", VariantName);
  archive("m_outputFolder", OutputFolder);
}

bool GeneratedFileSettings::IsValid(std::vector<std::string>& errors) const {
  errors.clear();
  if (MasterClassName.empty()) errors.emplace_back("Master Class Name cannot be empty");
  if (engine::Contains(MasterClassName, " ")) errors.emplace_back("Master Class Name cannot contain spaces");
  if (OutputFolder.empty()) errors.emplace_back("Please set Output folder");
  if (ConfigName.empty()) errors.emplace_back("Config Name cannot be empty");
  if (NameSeparator.empty()) errors.emplace_back("Name separator cannot be empty");
  if (VariantName.empty()) errors.emplace_back("Variant Name cannot be empty");
  // Both files live under "Configs/", so equal names would make the variant list and the main
  // configuration the same asset.
  if (VariantName == ConfigName) errors.emplace_back("Variant Name cannot be the same as Config Name");
  return errors.empty();
}

// The detail is appended directly after the message, so the caller includes its own punctuation,
// as in ". Variant = B".
std::optional<std::string> ReadBuiltInConfig(const std::string& path, const std::string& detail) {
  std::optional<std::string> text = engine::Assets::Text(path);
  if (!text)
    GameConfigurationDebug::LogError("Couldn't find '" + path + "' file on a Resource folder" + detail);
  return text;
}

}  // namespace moonmill
