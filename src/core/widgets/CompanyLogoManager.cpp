/*
 * Runs the logos as a timed routine and holds the loading bar until they have faded. The step
 * reports success either at the routine's end or, with `LoadBeneath`, right after the routine is
 * started. The bar's hold is released in both cases.
 */
#include "core/widgets/CompanyLogoManager.h"

#include "data/loading/LoadingScreenManager.h"
#include "engine/tween/Tweens.h"

namespace moonmill {
namespace {

void HoldLoadingBar(bool hold) {
  if (LoadingScreenManager::Instance) LoadingScreenManager::Instance->HoldForLogos(hold);
}

}  // namespace

void CompanyLogoManager::Fields(engine::Archive& archive) {
  ILoadable::Fields(archive);
  archive("Logos", Logos);
  archive("StayTime", StayTime);
  archive("FadeoutTime", FadeoutTime);
  archive("DelayLoadingBar", DelayLoadingBar);
  archive("MinDelayToLoadNextScene", MinDelayToLoadNextScene);
  archive("LoadBeneath", LoadBeneath);
}

// Beneath the logos the load may change scenes, so their object must be one that is kept.
void CompanyLogoManager::StartLoading() {
  StartRoutine(ShowLogos());
  if (LoadBeneath) FinishedLoading(true);
}

engine::Routine CompanyLogoManager::ShowLogos() {
  HoldLoadingBar(true);
  co_await engine::Seconds(StayTime);
  if (Logos) engine::FadeTo(Logos, 0, FadeoutTime).Unscaled();
  co_await engine::Seconds(FadeoutTime + DelayLoadingBar);
  HoldLoadingBar(false);
  // `StartLoading` has already reported in this case, and a step may report only once.
  if (LoadBeneath) co_return;
  // The least time counts from the end of the fade, and the bar's delay is already part of it.
  // With 3 and 1, 2 more seconds pass; with 1 and 3, the step finishes at once.
  if (const float rest = MinDelayToLoadNextScene - DelayLoadingBar; rest > 0)
    co_await engine::RealSeconds(rest);
  FinishedLoading(true);
}

}  // namespace moonmill
