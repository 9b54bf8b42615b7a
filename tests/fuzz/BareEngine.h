#pragma once

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "support/Folders.h"
#include "support/TemporaryFolder.h"

namespace fuzz {

// An engine with the game's content and no scene, for the readers that need no more.
class BareEngine {
 public:
  BareEngine() { engine::SetTerminalLogLevel(engine::LogLevel::Exception); }

 private:
  support::TemporaryFolder _folder;
  engine::Engine _engine{{.ContentFolders = support::ContentFolders(),
                          .DataFolder = _folder.Path(),
                          .TimeSource = std::make_shared<engine::VirtualClock>(1'800'000'000)}};
};

}  // namespace fuzz
