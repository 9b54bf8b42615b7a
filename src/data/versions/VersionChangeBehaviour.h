#pragma once

#include <string>

namespace moonmill {

// Brings a save written by `PrevVersion` up to `Version`.
class VersionChangeBehaviour {
 public:
  std::string Version;
  // Empty for the first step.
  std::string PrevVersion;

  virtual ~VersionChangeBehaviour() = default;
  virtual std::string ToString() const { return Version; }
  // An override calls this one first.
  virtual void Upgrade();

 protected:
  VersionChangeBehaviour(std::string version, std::string prevVersion)
      : Version(std::move(version)), PrevVersion(std::move(prevVersion)) {}

  static void CheckSkipTutorial(const std::string& id);
  // False, with an error, when the player store is not the game's.
  static bool HasGamePlayerStore();
};

}  // namespace moonmill
