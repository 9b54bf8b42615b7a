#pragma once

#include "core/format/Formatters.h"
#include "engine/Kernel.h"

namespace moonmill {

// Shows a resource's balance on the label beside it, from the moment the wallet has loaded.
class ResourceLabel : public engine::Component {
 public:
  std::string ResourceKey;
  std::string NumberFormatterName = DEFAULT_FORMATTER;
  bool ShowCurrencyIcon = false;

  void Fields(engine::Archive& archive) override;

  void InitializeLabel();
  void UpdateLabel(const std::string& resourceName, double amount);
  // Takes the id of a loading step that has finished.
  void CheckLoader(const std::string& loader);

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonmill
