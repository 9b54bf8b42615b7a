#pragma once

#include "core/startup/LoadableSingleton.h"
#include "data/versions/VersionChangeBehaviour.h"

namespace moonmill {

// Records every app version that the player has run, and upgrades the save when the version changes. Loads
// after the tutorials and before anything saves their progress, or a new player would count as an old one.
class GameVersionManager : public LoadableSingleton<GameVersionManager> {
 public:
  void StartLoading() override;
  void Initialize();

 private:
  void AddStep(std::shared_ptr<VersionChangeBehaviour> step);
  // `played` is the list as this start found it.
  void RunUpgradeChanges(const std::vector<std::string>& played);

  engine::OrderedMap<std::string, std::shared_ptr<VersionChangeBehaviour>> _stepsByVersion;
};

}  // namespace moonmill
