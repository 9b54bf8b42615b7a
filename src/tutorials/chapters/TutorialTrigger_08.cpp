#include "tutorials/chapters/TutorialTrigger_08.h"

#include "data/player/PlayerManager.h"
#include "engine/scene/Scenes.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "workers/PocklesManager.h"
#include "workers/floor/PockleSkillGameplay.h"

namespace moonmill {

void TutorialTrigger_08::OnEnable() {
  ChapterTrigger::OnEnable();
  _whileEnabled.Add(GlimmetRevealPanel::OnRevealClosed, this, &TutorialTrigger_08::RevealClosed);
}

bool TutorialTrigger_08::IsWanted() { return PlayerManager::Instance->HasItem("pockle_6"); }

// On the floor, a machine's Pockle with a skill shows its badge; a new Pockle still to be chosen shows "NEW".
bool TutorialTrigger_08::SkillBadgeShows() {
  if (GameStateManager::Instance->CurrentGameState() != GameState::WORKSHOP) return false;
  for (const engine::Ref<PockleSkillGameplay>& skill : engine::Scenes::FindAll<PockleSkillGameplay>()) {
    if (skill->SkillButton && skill->SkillButton->ActiveInHierarchy()) return true;
  }
  return false;
}

bool TutorialTrigger_08::IsReady() { return IsWanted() && SkillBadgeShows(); }

void TutorialTrigger_08::RevealClosed() {
  if (!IsWanted()) return;
  GlimmetRevealPanel::OnRevealClosed.RemoveAll(this);
  WaitForTheBadge();
}

void TutorialTrigger_08::WaitForTheBadge() {
  if (SkillBadgeShows()) return QueueStart(&IsReady, {this, &TutorialTrigger_08::WaitForTheBadge});
  // The machines set their badges up on the same reports, perhaps after this.
  _whileEnabled.Add(GameStateManager::OnGameStateChanged, this,
                    [this](GameState) { CallAfter(0, [this] { Recheck(); }); });
  _whileEnabled.Add(PocklesManager::OnPockleChanged, this,
                    [this](const std::string&, const std::string&) { CallAfter(0, [this] { Recheck(); }); });
}

void TutorialTrigger_08::Recheck() {
  if (!SkillBadgeShows()) return;
  GameStateManager::OnGameStateChanged.RemoveAll(this);
  PocklesManager::OnPockleChanged.RemoveAll(this);
  QueueStart(&IsReady, {this, &TutorialTrigger_08::WaitForTheBadge});
}

}  // namespace moonmill
