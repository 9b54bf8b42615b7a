/*
 * Widens and narrows the gap at the bottom of the bottle by moving neck points of the two wall
 * outlines. LevelCreated must run first, as it stores the outlines that later widths start from. A
 * tap opens the neck for ResetTime, while a frenzy holds it at maxNeckWidth and shuts taps out
 * until it ends.
 */
#include "factory/bottles/Bottleneck.h"

#include "factory/bottles/BottleTap.h"
#include "factory/frenzy/Rage.h"
#include "factory/level/LevelCreator.h"
#include "progression/TutorialGate.h"

namespace moonmill {

void Bottleneck::Fields(engine::Archive& archive) {
  archive("NeckRenderer", NeckRenderer);
  archive("defaultNeckWidth", defaultNeckWidth);
  archive("maxNeckWidth", maxNeckWidth);
  archive("bottleCollider", bottleCollider);
  archive("TapIncrement", TapIncrement);
  archive("AutoTapIncrement", AutoTapIncrement);
  archive("ResetTime", ResetTime);
}

void Bottleneck::OnEnable() {
  LevelCreator::OnLevelCreated.Add(this, &Bottleneck::LevelCreated);
  BottleTap::OnBottleTapped.Add(this, &Bottleneck::OnBottleTapped);
  Rage::OnRage.Add(this, &Bottleneck::FrenzyStarted);
  Rage::OnRageEnded.Add(this, &Bottleneck::FrenzyEnded);
}

void Bottleneck::OnDisable() {
  LevelCreator::OnLevelCreated.RemoveAll(this);
  BottleTap::OnBottleTapped.RemoveAll(this);
  Rage::OnRage.RemoveAll(this);
  Rage::OnRageEnded.RemoveAll(this);
}

void Bottleneck::LevelCreated() {
  constexpr float BeginnersWidth = 1.1f;
  if (bottleCollider) {
    _leftPath = bottleCollider->Path(0);
    _rightPath = bottleCollider->Path(1);
  }
  ChangeNeckSize(TutorialGate::IsCompleted("03_Rage") ? defaultNeckWidth : BeginnersWidth, true);
}

void Bottleneck::ChangeNeckSize(float newSize, bool updateVisual) {
  if (!NeckRenderer) return;
  neckWidth = newSize;
  // The drawn width stops growing at 2.7: a width of 1.1 is drawn as 1.3, and 3 as 2.7.
  if (updateVisual) NeckRenderer->SetSize({std::min(newSize, 2.5f) + 0.2f, NeckRenderer->Size().Y});
  if (!bottleCollider || _leftPath.empty()) return;

  // Starts from copies of the stored outlines, so widths replace one another and do not add up.
  // Each wall moves by half: a width of 1 shifts the left points by -0.5 and the right ones by
  // 0.5.
  engine::Outline left = _leftPath, right = _rightPath;
  for (const int point : {5, 6}) left.at(point).X -= newSize / 2;
  for (const int point : {0, 1}) right.at(point).X += newSize / 2;
  bottleCollider->SetPath(1, std::move(right));
  bottleCollider->SetPath(0, std::move(left));
}

void Bottleneck::OnBottleTapped(engine::Vec2, bool isAutoTap) {
  if (_isInFrenzy || !NeckRenderer) return;
  // Drops the closing still pending from an earlier tap, so the full ResetTime starts over.
  StopAllRoutines();
  StartRoutine(OpenBriefly(isAutoTap ? AutoTapIncrement : TapIncrement));
}

// Stays at least 0.5 below maxNeckWidth, the frenzy's opening. With a drawn width of 1.2 and an
// increment of 0.3, the neck opens to 1.5.
engine::Routine Bottleneck::OpenBriefly(float increment) {
  // From the drawn width, which stays, so that quick taps do not add up.
  ChangeNeckSize(std::min(NeckRenderer->Size().X + increment, maxNeckWidth - 0.5f), false);
  co_await engine::Seconds(ResetTime);
  ChangeNeckSize(defaultNeckWidth, false);
}

void Bottleneck::FrenzyStarted() {
  _isInFrenzy = true;
  // A closing left over from a tap would narrow the neck in mid-frenzy.
  StopAllRoutines();
  ChangeNeckSize(maxNeckWidth, true);
}

void Bottleneck::FrenzyEnded() {
  _isInFrenzy = false;
  ChangeNeckSize(defaultNeckWidth, true);
}

}  // namespace moonmill
