#pragma once

#include <string>

#include "core/layout/HorizontalLayoutGroup.h"
#include "engine/Kernel.h"
#include "engine/ui/Label.h"

namespace moonmill {

class SettingsDialog : public engine::Component {
 public:
  // Always hidden.
  engine::Ref<engine::SceneObject> RestoreButton;
  engine::Ref<HorizontalLayoutGroup> Layout;
  engine::Ref<engine::Label> PlayerIdLabel;
  engine::Ref<engine::Label> EnvironmentLabel;

  void Fields(engine::Archive& archive) override;

  virtual void PopulateEnvironmentLabel();
  // There are no purchases to restore by hand.
  void Restore() {}
  // Opens a mail to the support team that names the player, the platform and the version.
  void ContactSupport();
  static std::string MyEscapeURL(std::string_view url);

 private:
  void OnEnable() override;
};

}  // namespace moonmill
