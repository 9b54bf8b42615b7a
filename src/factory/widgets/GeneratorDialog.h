#pragma once

#include "core/layout/LayoutGroup.h"
#include "factory/generators/GeneratorManager.h"

namespace moonmill {

// A ready-made list of generator rows, with one buy amount for all of them.
class GeneratorDialog : public engine::Component, public PurchaseAmounts {
 public:
  static inline engine::Event<int> OnPurchaseQuantityChanged;

  // When set, only the generators with this tag are listed.
  std::string GeneratorsTag;
  engine::Ref<moonmill::LayoutGroup> LayoutGroup;
  // Has a `GeneratorGridItem` on its root.
  engine::Prefab RowTemplate;

  void Fields(engine::Archive& archive) override;

  virtual void PopulateGenerators();
  // Steps to the next buy amount.
  void ChangePurchaseAmount();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  static constexpr std::array _purchaseAmounts{1, 10, 20, 50, 100, NEXT_RANK, MAX_RANK, MAX_POSSIBLE};
  size_t _currentPurchaseAmountIndex = 0;
};

}  // namespace moonmill
