#pragma once

#include "engine/Kernel.h"
#include "workers/PocklesModel.h"

namespace moonmill {

// A Pockle's picture, with its level and cards.
class PockleIconGridItem : public engine::Component {
 public:
  void InitializePockleIcon(const std::shared_ptr<PocklesModel>& pockle, const std::string& generatorName);
  // Empty while it shows none; the three below then do nothing.
  std::string GetPockleId() const;
  void SetPockleLevel();
  void SetCardsAmount();
  void SetPockleRank();
};

}  // namespace moonmill
