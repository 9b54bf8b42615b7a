#pragma once

#include "factory/generators/GeneratorManager.h"

namespace engine {
class Label;
}

namespace moonmill {

// The floor's switch between buying one unit and as many as are affordable up to the next rank.
class GeneratorPurchaseAmountHandler : public LoadableSingleton<GeneratorPurchaseAmountHandler>,
                                       public PurchaseAmounts {
 public:
  static inline engine::Event<> OnToggle;

  engine::Ref<engine::SceneObject> Content;
  engine::Ref<engine::Label> MaxLabel;
  engine::Ref<engine::Label> X1Label;
  // The alpha of the label that is not chosen.
  float TextOpacitySetting = 0.6f;
  engine::Ref<engine::SceneObject> MaxContainer;
  engine::Ref<engine::SceneObject> X1Container;
  int DefaultIndex = 0;

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;

  int GetCurrentIndex() const;
  void SetCurrentIndex(int indexValue);
  void ToggleAmount();
  // 1 or `MAX_RANK`.
  int GetPurchaseAmount() const;
  // In units.
  int GetPurchaseAmountForGenerator(const std::string& generatorName) const;
  // Writes "+N", the units that a buy button buys (`GetPurchaseAmountForGenerator`), on a label that sits on
  // its badge, and shows the badge while the switch is on `MAX_RANK`.
  void ShowAmountBadge(const engine::Ref<engine::Label>& label, int units) const;

 private:
  void RefreshLabels();
  void RefreshVisibility();
};

}  // namespace moonmill
