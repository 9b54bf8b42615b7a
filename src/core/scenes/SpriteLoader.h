#pragma once

#include "core/startup/ILoadable.h"

namespace moonmill::sdk {

// Asks ahead for the sprites that the text asset "SpriteLoader_<scene>" lists. The next scene change waits
// for them; this step does not.
class SpriteLoader : public ILoadable {
 public:
  void StartLoading() override;

 protected:
  virtual void AddToSpriteList() {}

  std::vector<std::string> _spritesToLoad;

 private:
  void RequestSprites(const std::string& listName);
};

}  // namespace moonmill::sdk
