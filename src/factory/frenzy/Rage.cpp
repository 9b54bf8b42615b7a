/*
 * Fills the frenzy meter and drains it again. InitializeRage reads the settings once a level
 * exists, AddGlimmetToRage fills the meter and swaps the bar for the button when it is full, and a
 * press accepted by WantsTaps reaches GoRage. That drains the count through a tween, whose end
 * calls RageFinished. While _isRage is set, additions are dropped and a second start is ignored.
 */
#include "factory/frenzy/Rage.h"

#include <cmath>

#include "data/player/PlayerManager.h"
#include "data/title/TitleManager.h"
#include "engine/serial/NumberText.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "factory/level/LevelCreator.h"
#include "progression/ProgressionKeys.h"
#include "progression/TutorialGate.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shell/navigation/GameStateManager.h"
#include "tutorials/TutorialsManager.h"

namespace moonmill {

void Rage::Fields(engine::Archive& archive) {
  archive("BarFrenzy", BarFrenzy);
  archive("ButtonFrenzy", ButtonFrenzy);
  archive("RageBar", RageBar);
}

void Rage::OnEnable() {
  LevelCreator::OnLevelCreated.Add(this, &Rage::InitializeRage);
  // The pulse has no end of its own, so the tween is kept for OnDisable to kill.
  _pulse = engine::ScaleTo(ButtonFrenzy, 0.65f, 0.5f).Loops(engine::Tween::Forever, engine::Loop::Yoyo);
}

void Rage::OnDisable() {
  LevelCreator::OnLevelCreated.RemoveAll(this);
  _pulse.Kill();
}

void Rage::InitializeRage() {
  const auto title = TitleManager::Instance;
  SetSize(engine::ParseInt32(title->GetFromTitleData("rage_amount_glimmet")).value_or(0));
  RageBar->UpdateValues(_minAmountGlimmet, _maxGlimmets);
  _rageDuration = engine::ParseFloat(title->GetFromTitleData("rage_time")).value_or(0);
  _rageOfflineCap = engine::ParseFloat(title->GetFromTitleData("rage_offline_cap")).value_or(0);
}

void Rage::SetSize(int maxGlimmets) {
  _maxGlimmets = maxGlimmets;
  // For a size of 100 the bar's minimum is 25 and the limit before the tutorial is 80.
  _minAmountGlimmet = engine::ToInt32(static_cast<float>(maxGlimmets) * 0.25f);
  _maxGlimmetsPreTutorial = engine::ToInt32(static_cast<float>(maxGlimmets) * 0.8f);
}

void Rage::AddGlimmetToRage(int amount, bool forceAdd) {
  if (!Object().ActiveInHierarchy() || _isRage) return;
  // Tests the count before the addition, so a single one may pass the limit: at 79 of 100, adding
  // 10 gives 89, and the next unforced one is dropped.
  if (!forceAdd && _currentGlimmets >= _maxGlimmetsPreTutorial && !TutorialGate::IsCompleted("02_Tap"))
    return;
  _currentGlimmets = engine::AddClamped(_currentGlimmets, amount);
  // The bar already stands at the minimum, so with a size of 100 it first moves at 26.
  if (_currentGlimmets > _minAmountGlimmet) RageBar->UpdateValues(_currentGlimmets, _maxGlimmets, true);
  if (_currentGlimmets < _maxGlimmets) return;
  OnRageReady.Raise();
  ShowButton(true);
}

void Rage::SetOfflineRage(float percentage) {
  // The cap applies to the share, not to the count: a share of 0.5 under a cap of 0.3 adds 30 to a
  // meter of 100. The addition is not forced, so the limit before the tutorial holds here too.
  AddGlimmetToRage(engine::ToInt32(std::nearbyint(std::min(_rageOfflineCap, percentage) *
                                                  static_cast<float>(_maxGlimmets))),
                   false);
}

void Rage::SetRageAmount(int newRageAmount, int rageTime, bool forceUpdate) {
  _newRageAmount = newRageAmount;
  _newRageTime = rageTime;
  _shouldUpdateRageValues = true;
  if (forceUpdate) UpdateRageValues();
}

void Rage::UpdateRageValues() {
  // Clearing the flag applies each pending change once; RageFinished calls this after every
  // frenzy, whether or not one waits.
  if (!std::exchange(_shouldUpdateRageValues, false)) return;
  SetSize(_newRageAmount);
  _rageDuration = static_cast<float>(_newRageTime);
}

bool Rage::CanGoRage() const {
  // The running lesson counts as taught, so its own tap can start a frenzy.
  const bool wasTaught =
      TutorialGate::IsCompleted("03_Rage") || TutorialsManager::Instance->TutorialRunning() == "03_Rage";
  if (wasTaught && PlayerManager::Instance->GetCounter(ProgressionKeys::TasksCompletedEver) > 0) return true;
  return TutorialsManager::Instance->SkipAllTutorials;
}

bool Rage::WantsTaps() const {
  // The shop and the dialogs only cover the floor, and a press on them would reach the meter behind. A
  // lesson's panels may well point at it.
  const auto panels = PanelManagerInstance::Instance;
  const bool dialog =
      panels && (panels->MainPanelManager->IsServing() || panels->MainPanelManager->GetActivePanel());
  return GameStateManager::Instance->CurrentGameState() != GameState::SHOP && !dialog &&
         ButtonFrenzy->ActiveSelf() && CanGoRage();
}

void Rage::OnColliderPress() {
  if (WantsTaps()) GoRage();
}

void Rage::GoRage() {
  if (std::exchange(_isRage, true)) return;
  ShowButton(false);
  OnRage.Raise();
  // The count may be below or above the size here. Draining always starts from the full size and
  // stops at the minimum, so a meter of 100 needs 75 more for the next frenzy.
  _currentGlimmets = _maxGlimmets;
  const auto show = [this](float count) {
    _currentGlimmets = engine::ToInt32(count);
    // An animation begun anew in every frame would never move.
    RageBar->UpdateValues(count, _maxGlimmets);
  };
  engine::TweenValue(this, static_cast<float>(_maxGlimmets), static_cast<float>(_minAmountGlimmet),
                     _rageDuration, show)
      .With(engine::Ease::Linear)
      .OnComplete({this, &Rage::RageFinished});
}

void Rage::RageFinished() {
  // Listeners still see a running frenzy, and what they add to the meter is dropped. Waiting sizes
  // are applied before additions count again.
  OnRageEnded.Raise();
  UpdateRageValues();
  _isRage = false;
}

void Rage::ShowButton(bool shown) {
  BarFrenzy->SetActive(!shown);
  ButtonFrenzy->SetActive(shown);
}

}  // namespace moonmill
