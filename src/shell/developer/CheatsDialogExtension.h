#pragma once

#include <string>
#include <vector>

#include "engine/Kernel.h"

namespace moonmill {

class TutorialHandler;

// What a game may add to the console. As it stands it adds nothing.
class CheatsDialogExtension : public engine::Component {
 public:
  virtual void SkipAllTutorials() {}
  virtual void TutorialSkipped(TutorialHandler& /*tutorial*/) {}

  void Initialize() {}
  std::vector<std::string> GetResources() const { return {}; }
  void ApplyTimeWarp(int /*duration*/) {}
};

}  // namespace moonmill
