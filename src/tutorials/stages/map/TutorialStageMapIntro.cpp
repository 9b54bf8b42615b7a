/*
 * Plays the map intro as one timed routine, which Begin starts and whose last step completes the
 * stage. Camera moves are started and not awaited, so the waits between them alone set the pace.
 */
#include "tutorials/stages/map/TutorialStageMapIntro.h"

#include "engine/skeleton/Skeleton.h"
#include "progression/map/MapDialog.h"
#include "tutorials/stages/map/CenterMapOn.h"

namespace moonmill {

void TutorialStageMapIntro::Fields(engine::Archive& archive) {
  TutorialStage::Fields(archive);
  archive("InitialZoom", InitialZoom);
  archive("FinalZoom", FinalZoom);
  archive("WaitUntilZoomout", WaitUntilZoomout);
  archive("ZoomOutDuration", ZoomOutDuration);
  archive("WaitTriggerTutorial", WaitTriggerTutorial);
}

void TutorialStageMapIntro::Setup(const TutorialStageModel& model,
                                  const engine::Ref<TutorialTrigger>& trigger) {
  TutorialStage::Setup(model, trigger);
  BeginWhenActive();
}

void TutorialStageMapIntro::Begin() { StartRoutine(Play()); }

engine::Routine TutorialStageMapIntro::Play() {
  MapDialog::Instance->ShowMap();
  // The zero durations set the close-up at once, before the clouds are animated a frame later.
  MapPanAndZoom::Instance->SetZoomCamera(InitialZoom, 0, 0, engine::Ease::Linear);
  CenterMapOn("Ftue_Vehicle", 0);
  co_await engine::EndOfFrame();
  MapDialog::Instance->Clouds->SetAnimation("appear");
  co_await engine::Seconds(WaitUntilZoomout);
  MapPanAndZoom::Instance->SetZoomCamera(FinalZoom, ZoomOutDuration, 0, engine::Ease::OutQuad);
  CenterMapOn("b2_d1", ZoomOutDuration);
  // Runs alongside the zoom: with a ZoomOutDuration of 2 and a wait of 3, the stage ends one
  // second after the zoom does.
  co_await engine::Seconds(WaitTriggerTutorial);
  HandleStageCompletion();
}

}  // namespace moonmill
