/*
 * Swaps settings of the necks and eaters found in the scenes for held ones while a listed stage
 * runs, and restores the saved values afterwards. Stage starts, tutorial completion and disabling
 * all lead to Hold, which acts only when the state changes.
 */
#include "tutorials/stages/floor/TutorialHoldNeck.h"

#include "engine/scene/Scenes.h"
#include "factory/frenzy/Rage.h"
#include "tutorials/TutorialsEvents.h"

namespace moonmill {

void TutorialHoldNeck::Fields(engine::Archive& archive) {
  archive("Stages", Stages);
  archive("HeldWidth", HeldWidth);
  archive("HeldTapIncrement", HeldTapIncrement);
  archive("HeldTapSeconds", HeldTapSeconds);
}

void TutorialHoldNeck::OnEnable() {
  TutorialsEvents::OnStageStarted.Add(this, &TutorialHoldNeck::StageStarted);
  TutorialsEvents::OnTutorialCompleted.Add(this, [this](const std::string&) { Hold(false); });
}

void TutorialHoldNeck::OnDisable() {
  TutorialsEvents::OnStageStarted.RemoveAll(this);
  TutorialsEvents::OnTutorialCompleted.RemoveAll(this);
  Hold(false);
}

void TutorialHoldNeck::StageStarted(const std::string& /*tutorialId*/, const TutorialStageModel& stage) {
  // A stage missing from the list releases the hold, while two listed stages in a row keep it
  // without a gap.
  Hold(std::ranges::find(Stages, stage.Name) != Stages.end());
}

void TutorialHoldNeck::Hold(bool held) {
  // A second hold in a row must stop here, or it would save the held values, such as a width of
  // 0.3, as the necks' own.
  if (std::exchange(_held, held) == held) return;
  if (held) {
    for (const auto& neck : engine::Scenes::FindAll<Bottleneck>()) {
      _necks.push_back({neck, std::exchange(neck->defaultNeckWidth, HeldWidth),
                        std::exchange(neck->TapIncrement, HeldTapIncrement),
                        std::exchange(neck->ResetTime, HeldTapSeconds)});
      Rest(*neck);
    }
    for (const auto& eater : engine::Scenes::FindAll<GlimmetDestroyer>()) {
      _eaters.emplace_back(eater, std::exchange(eater->TimeWithoutAutotap, Forever));
    }
    return;
  }
  // Taking the list leaves it empty, so the next hold starts without old entries.
  for (const HeldNeck& saved : std::exchange(_necks, {})) {
    if (!saved.Neck) continue;
    saved.Neck->defaultNeckWidth = saved.Width;
    saved.Neck->TapIncrement = saved.TapIncrement;
    saved.Neck->ResetTime = saved.TapSeconds;
    Rest(*saved.Neck);
  }
  for (const auto& [eater, patience] : std::exchange(_eaters, {})) {
    if (eater) eater->TimeWithoutAutotap = patience;
  }
}

// A frenzy keeps its neck wide open, and closes it to the resting width when it ends.
void TutorialHoldNeck::Rest(Bottleneck& neck) {
  if (!Rage::Instance || !Rage::Instance->IsRage()) neck.ChangeNeckSize(neck.defaultNeckWidth, true);
}

}  // namespace moonmill
