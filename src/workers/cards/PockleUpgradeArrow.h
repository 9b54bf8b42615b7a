#pragma once

#include "engine/Kernel.h"
#include "workers/PocklesModel.h"

namespace moonmill {

// Lights up while one of a generator's Pockles can be levelled.
class PockleUpgradeArrow : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Arrow;

  void Fields(engine::Archive& archive) override { archive("Arrow", Arrow); }

  void InitializePockleUpgradeArrow(const std::string& generatorId);

 private:
  void OnEnable() override;
  void OnDisable() override;

  void CurrencyChanged(const std::string& key, int32_t delta);
  void Refresh();

  std::optional<PockleList> _pockles;
};

}  // namespace moonmill
