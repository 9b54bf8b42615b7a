/*
 * Loads the worlds from the title data and the scores from the player data.
 */
#pragma once

#include "data/worlds/IProgressService.h"

namespace moonmill {

class AWSProgressService : public IProgressService {
 public:
  void TitleInitialized() override;
  void PlayerInitialized() override;
};

}  // namespace moonmill
