#pragma once

#include "engine/Kernel.h"
#include "workers/cards/ManagerGridItem.h"
#include "workers/cards/PockleIconGridItem.h"

namespace moonmill {

// A machine's Pockles: all of them as icons, and the one that works it with its card.
class PocklesDialog : public engine::Component {
 public:
  static constexpr const char* PanelName = "PocklesDialog";

  engine::Ref<engine::Label> AutomatedLabel;
  engine::Ref<engine::SceneObject> CheckMark;
  engine::Ref<engine::Image> AutomationIcon;
  engine::Ref<engine::Label> GeneratorNumber;
  std::vector<engine::Ref<PockleIconGridItem>> PockleGridItems;
  engine::Ref<PockleIconGridItem> SelectedPockleIconGridItem;
  engine::Ref<ManagerGridItem> SelectedPockleGridItem;

  void Fields(engine::Archive& archive) override;

  // Asks the main panel manager for the panel, and sets it up just before it shows.
  static void Show(const std::string& generatorId);
  void InitializePocklesDialog(const std::string& generatorId);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void PockleChanged(const std::string& generatorId, const std::string& pockleId);

  std::string _generatorId;
};

}  // namespace moonmill
