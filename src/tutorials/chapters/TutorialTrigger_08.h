#pragma once

#include "data/player/PlayerManager.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "tutorials/chapters/ChapterTrigger.h"

namespace moonmill {

// Asks for the skills tutorial (rule 0) after the reveal of the first Pockle that brings a skill.
class TutorialTrigger_08 : public ChapterTrigger {
 private:
  void OnEnable() override {
    ChapterTrigger::OnEnable();
    _whileEnabled.Add(GlimmetRevealPanel::OnRevealClosed, this, &TutorialTrigger_08::RevealClosed);
  }

  static bool IsWanted() { return PlayerManager::Instance->HasItem("pockle_6"); }

  void RevealClosed() {
    if (!IsWanted()) return;
    GlimmetRevealPanel::OnRevealClosed.RemoveAll(this);
    QueueStart(&IsWanted);
  }
};

}  // namespace moonmill
