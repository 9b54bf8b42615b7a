#pragma once

#include <string>

#include "engine/Kernel.h"

namespace moonmill {

// Shows a random tip on the `Label` beside it, once the texts have loaded.
class LoadingRandomText : public engine::Component {
 public:
  void LocalizationFinished(const std::string& loaderId);
  void InitializeLoadingTexts();

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonmill
