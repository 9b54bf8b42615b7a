#pragma once

#include "core/startup/ILoadable.h"
#include "engine/Kernel.h"

namespace moonmill {

// Asks ahead for the atlases that the text asset "SpriteLoader_<scene>" lists, one a line. The next scene
// change waits for them; this step does not.
class SpriteLoader : public ILoadable {
 public:
  void StartLoading() override;

 protected:
  virtual void AddToSpriteList() {}

 private:
  void RequestAtlases(const std::string& listName);
};

}  // namespace moonmill
