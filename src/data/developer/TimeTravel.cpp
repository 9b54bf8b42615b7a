/*
 * Lets a developer move the game's time and shows the time-travel timer. The button hands its
 * `Duration` to `PlayerManager`, and the label reads the timer again whenever
 * `OnTimeTravelApplied` is raised.
 */
#include "data/developer/TimeTravel.h"

#include "core/format/FormatHelper.h"
#include "core/startup/DependencyManager.h"
#include "data/player/PlayerManager.h"
#include "engine/ui/Label.h"

namespace moonmill {

void TimeTravelButton::Fields(engine::Archive& archive) {
  archive("Duration", Duration);
  archive.Action("ApplyTimeTravel", &TimeTravelButton::ApplyTimeTravel);
}

void TimeTravelButton::ApplyTimeTravel() { PlayerManager::Instance->AddTimeTravel(Duration); }

void TimeTravelLabel::OnEnable() {
  DependencyManager::OnEverythingLoaded.Add(this, &TimeTravelLabel::Initialize);
  PlayerManager::OnTimeTravelApplied.Add(this, &TimeTravelLabel::UpdateLabel);
}

// Must mirror `OnEnable` pair by pair: a listener left behind would still be called on a disabled
// label.
void TimeTravelLabel::OnDisable() {
  DependencyManager::OnEverythingLoaded.Remove(this, &TimeTravelLabel::Initialize);
  PlayerManager::OnTimeTravelApplied.Remove(this, &TimeTravelLabel::UpdateLabel);
}

void TimeTravelLabel::UpdateLabel() {
  // Reads the timer under the main game's key, whatever mode is being played.
  const int64_t seconds =
      PlayerManager::Instance->GetTimer(TimersConstants::TIME_TRAVEL, GameModeConstants::MAIN_GAME);
  Object().Get<engine::Label>()->SetText(FormatHelper::Instance->FormatTimer(seconds));
}

}  // namespace moonmill
