#pragma once

#include "core/startup/ILoadable.h"

namespace moonmill {

// Reads the save file. It follows the sign-in, whose id it keeps.
class LocalPlayerLoader : public ILoadable {
 public:
  void StartLoading() override;
};

// Merges the cloud's copy. Nothing may write player data before this step has ended: a stamp would make a
// stale or blank local copy win.
class ServerPlayerLoader : public ILoadable {
 public:
  void StartLoading() override;

 private:
  void CompletePlayerInitialization(bool success);
};

// Applies the modifiers of the items that the player owns.
class PlayerItemsLoader : public ILoadable {
 public:
  void StartLoading() override;
};

}  // namespace moonmill
