#pragma once

#include "data/player/PlayerManager.h"
#include "engine/Kernel.h"
#include "engine/platform/Desktop.h"

namespace moonmill {

class CopyPlayerId : public engine::Component {
 public:
  void Fields(engine::Archive& archive) override { archive.Action("DoCopy", &CopyPlayerId::DoCopy); }

  void DoCopy() { engine::Desktop::SetClipboard(PlayerManager::Instance->GetPlayerId()); }
};

// Asks nothing, so its button belongs on a panel that does.
class DeletePlayer : public engine::Component {
 public:
  void Fields(engine::Archive& archive) override { archive.Action("Delete", &DeletePlayer::Delete); }

  void Delete() { PlayerManager::Instance->DeletePlayerData(); }
};

}  // namespace moonmill
