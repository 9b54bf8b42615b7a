/*
 * Fills the settings panel anew each time it is enabled, and builds the support mail on request.
 * The player id, version and environment are read from the managers and the engine at that moment;
 * the dialog keeps no copy of its own.
 */
#include "shell/settings/SettingsDialog.h"

#include "core/configuration/SdkConfiguration.h"
#include "core/configuration/SdkManager.h"
#include "data/player/PlayerManager.h"
#include "engine/platform/Desktop.h"
#include "engine/scene/Engine.h"
#include "engine/text/Strings.h"

namespace moonmill {

void SettingsDialog::Fields(engine::Archive& archive) {
  archive("RestoreButton", RestoreButton);
  archive("Layout", Layout);
  archive("PlayerIdLabel", PlayerIdLabel);
  archive("EnvironmentLabel", EnvironmentLabel);
  archive.Action("Restore", &SettingsDialog::Restore);
  archive.Action("ContactSupport", &SettingsDialog::ContactSupport);
}

void SettingsDialog::PopulateEnvironmentLabel() {
  // The label is optional, so a panel without one skips the line.
  if (!EnvironmentLabel) return;
  EnvironmentLabel->SetText(engine::Format("Version: {0}   Environment: {1}",
                                           engine::Engine::Options().Version,
                                           SdkManager::Instance->Configuration->Environment));
}

void SettingsDialog::ContactSupport() {
  // The line breaks are CR LF, the form that a mailto body expects once they are percent-encoded.
  const std::string body =
      engine::Format("DO NOT DELETE\r\nUser Id: {0}\r\nPlatform: {1}\r\nVersion: {2}\r\nDO NOT DELETE",
                     PlayerManager::Instance->GetPlayerId(), engine::Desktop::Device().Platform,
                     engine::Engine::Options().Version);
  engine::Desktop::OpenUrl("mailto:" + SdkManager::Instance->Configuration->SupportAddress +
                           "?subject=OXB Support&body=" + MyEscapeURL(body));
}

// Replaces each plus sign left after encoding with %20, because a mailto link does not treat a
// plus as a space.
std::string SettingsDialog::MyEscapeURL(std::string_view url) {
  return engine::Replace(engine::PercentEncode(url), "+", "%20");
}

void SettingsDialog::OnEnable() {
  // Hidden before the rebuild, so that the layout is worked out with the button already inactive.
  RestoreButton->SetActive(false);
  Layout->Rebuild();
  PlayerIdLabel->SetText(PlayerManager::Instance->GetPlayerId());
  PopulateEnvironmentLabel();
}

}  // namespace moonmill
