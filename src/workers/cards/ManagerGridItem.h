#pragma once

#include "engine/Kernel.h"
#include "workers/PocklesModel.h"

namespace moonmill {

// The card of one Pockle, with its upgrade button.
class ManagerGridItem : public engine::Component {
 public:
  void SelectManager(const std::shared_ptr<PocklesModel>& pockle, const std::string& generatorName);
};

}  // namespace moonmill
