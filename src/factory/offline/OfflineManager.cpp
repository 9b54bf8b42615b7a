/*
 * Works out what the generators made during an absence, and either adds its value to the points at
 * once or keeps it for the welcome-back dialog. At start-up the settlement waits for both the
 * title settings and the generators' signal; later, a counted pause leaves a stamp and the return
 * settles from it. Earnings move from `_waiting` to `_handed` when the dialog opens, and the saved
 * record covers both until the dialog reports its payment.
 */
#include "factory/offline/OfflineManager.h"

#include <cmath>

#include "ads/GlimmetAdsManager.h"
#include "core/helpers/JsonHelper.h"
#include "core/helpers/TimeHelper.h"
#include "core/panels/PanelsEvents.h"
#include "data/player/DataUpdateModel.h"
#include "data/player/PlayerManager.h"
#include "data/title/TitleManager.h"
#include "engine/serial/NumberText.h"
#include "factory/bottles/BottleManager.h"
#include "factory/frenzy/Rage.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/idle/IdleUserManager.h"
#include "factory/idle/ResourceManager.h"
#include "factory/level/LevelCreator.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shell/navigation/GameStateManager.h"
#include "shop/welcome/WelcomeBackDialog.h"
#include "tutorials/TutorialHelper.h"
#include "tutorials/highlights/HighlightUI.h"

namespace moonmill {

namespace {

// An absence longer than this fills part of the frenzy meter.
constexpr int64_t OfflineRageSeconds = 300;
constexpr float OfflineRageShare = 0.85f;

// Adds a generator's whole cycles as pieces to the bottle below its place in the level. The price
// is cut to a whole number here, so 2.7 goes in as 2, while the credited total uses the full price
// and the offline ratio.
void PourIntoBottle(const GlimmetGeneratedStruct& made) {
  LevelCreator& level = *LevelCreator::Instance;
  const auto bottle =
      level.GetBottleManagerForIndex(level.Layout->GetGeneratorForIndex(made.GeneratorIndex).BottleIndex);
  if (!bottle || !bottle->FillBottleOffline) return;
  bottle->AddGlimmetToBottle(made.DropName, engine::ToInt32(made.AmountGenerated), std::trunc(made.Price),
                             "Offline");
}

}  // namespace

void PendingEarnings::Fields(engine::Archive& archive) {
  archive("Amount", Amount);
  archive("Seconds", Seconds);
}

void OfflineManager::OnEnable() {
  ILoadable::OnEnable();
  GlimmetGeneratorManager::OnGlimmetGeneratorFinished.Add(this, [this] {
    _glimmetGeneratorFinished = true;
    CheckOfflineTime();
  });
  // While this flag is set, `OnPause` only forgets the last stamp, so a pause during an ad is not
  // settled as an absence.
  GlimmetAdsManager::OnAboutToShowAd.Add(this, [this] { _isAdShowing = true; });
  AdsManager::OnRewardedVideoClosed.Add(this, [this] { _isAdShowing = false; });
}

void OfflineManager::OnDisable() {
  GlimmetGeneratorManager::OnGlimmetGeneratorFinished.RemoveAll(this);
  GlimmetAdsManager::OnAboutToShowAd.RemoveAll(this);
  AdsManager::OnRewardedVideoClosed.RemoveAll(this);
}

void OfflineManager::StartLoading() {
  const TitleManager& title = *TitleManager::Instance;
  // A setting that does not parse falls back to 0 or false. With a ratio of 0 nothing is earned,
  // though bottles are still filled.
  _offlineRatio = engine::ParseFloat(title.GetFromTitleData("offline_ratio")).value_or(0);
  _includeManual = engine::ParseBool(title.GetFromTitleData("offline_include_manual")).value_or(false);
  _minOfflineTime = engine::ParseInt32(title.GetFromTitleData("offline_min_time")).value_or(0);
  _loadingFinished = true;
  CheckOfflineTime();
}

// Runs once both this step has started and the machines stand, in whichever order.
void OfflineManager::CheckOfflineTime() {
  // The settlement sets `_calculatedOffline` itself, so a later signal cannot pay the same absence
  // twice.
  if (!_loadingFinished || !_glimmetGeneratorFinished || _calculatedOffline) return;
  // This has to come before the settlement, which adds to `_waiting` and saves it. Read
  // afterwards, the older earnings would already be overwritten.
  ReadPendingEarnings();
  const int64_t lastIdle = IdleUserManager::Instance->LastIdleAtLoad();
  const int64_t away = TimeHelper::GetTimeElapsedSinceEvent(lastIdle);
  if (lastIdle != 0 && TutorialHelper::Instance->IsLastMandatoryTutorialOver() && away > _minOfflineTime) {
    CalculateOfflineGeneration(away, true, false);
  } else {
    FinishedLoading(true);
  }
}

void OfflineManager::OnPause(bool paused) {
  // The stamp is taken out before the early return, so it settles one return at most, and a pause
  // that does not count leaves none behind.
  const auto pausedAt = std::exchange(_lastProcessedTime, std::nullopt);
  if (_isAdShowing || !_loadingFinished || !TutorialHelper::Instance->IsLastMandatoryTutorialOver()) return;
  // Counted from the latest moment already paid for, which a clock set back does not move.
  if (paused) {
    _lastProcessedTime = IdleUserManager::Instance->StampLastIdle();
  } else if (pausedAt) {
    const int64_t away = TimeHelper::GetTimeElapsedSinceEvent(*pausedAt);
    IdleUserManager::Instance->StampLastIdle();
    // Short absences are settled too, only without the dialog: with a minimum of 60, 45 seconds
    // are credited directly and 61 wait for the panel.
    CalculateOfflineGeneration(away, away > _minOfflineTime, true);
  }
}

// With the panel, the sum is saved before anything is shown and is not credited here; without it,
// a positive sum goes straight to the points. `OnOfflineClaimed` is raised in both cases, even for
// a total of 0, after the amounts have been updated.
double OfflineManager::CalculateOfflineGeneration(int64_t offlineTime, bool showPanel, bool isFromPause) {
  _calculatedOffline = true;
  double total = 0;
  if (offlineTime > 0) {
    CalculateOfflineProduction(static_cast<float>(offlineTime), total, _offlineRatio, true, _includeManual);
    if (offlineTime > OfflineRageSeconds) Rage::Instance->SetOfflineRage(OfflineRageShare);
  }

  _amountGenerated = total;
  if (showPanel) {
    _isFromPause = isFromPause;
    // This reads `Amount` before the next line adds to it. If 100 points over 600 seconds still
    // wait, another 50 over 300 make 150 over 900; if none wait, the seconds start afresh at 300.
    _waiting.Seconds = _waiting.Amount > 0 ? engine::AddClamped(_waiting.Seconds, offlineTime) : offlineTime;
    _waiting.Amount += total;
    _showPanel = true;
    KeepPendingEarnings();
  } else if (total > 0) {
    ResourceManager::Instance->ModifyResource(ResourceManager::POINTS, total);
  }

  OnOfflineClaimed.Raise(isFromPause);
  if (showPanel) TryShowWelcomeBack();
  FinishedLoading(true);
  return total;
}

// Gathers the output of all generators first, then fills bottles and sums cycles times price times
// ratio: 4 cycles at a price of 10 and a ratio of 0.5 add 20.
void OfflineManager::CalculateOfflineProduction(float deltaTime, double& totalGenerated, float offlineRatio,
                                                bool fillBottle, bool includeManual) {
  _glimmetGenerated.clear();
  totalGenerated = 0;
  int index = 0;
  for (const auto& generator : GeneratorManager::Instance->GetGenerators()) {
    // The index also rises for generators that made nothing, because it stands for a place in the
    // level and not in the map.
    CalculateProductionForGenerator(*generator, deltaTime, index++, includeManual);
  }
  for (const auto& [name, made] : _glimmetGenerated) {
    if (fillBottle) PourIntoBottle(made);
    totalGenerated += made.AmountGenerated * made.Price * offlineRatio;
  }
}

void OfflineManager::CalculateProductionForGenerator(const GeneratorItemModel& generatorModel,
                                                     float deltaTime, int generatorIndex,
                                                     bool includeManual) {
  GlimmetGeneratorManager& generators = *GlimmetGeneratorManager::Current();
  const std::string& name = generatorModel.Name;
  const auto state = IdleUserManager::Instance->GetGeneratorFromUser(name);
  if (!state || state->Amount <= 0 || (state->WaitForCollection && !includeManual)) return;

  // The whole absence joins the saved time, and only whole cycles are taken out again. With 3
  // seconds saved, 19 away and an interval of 5, the 22 seconds give 4 cycles and leave 2.
  const double accumulated = generators.ModifyGeneratorProductionTime(name, deltaTime);
  const double interval = generators.GetProductionInterval(generatorModel);
  const double cycles = GeneratorManager::WholeCycles(accumulated, interval);
  // The time just added stays, so absences shorter than a cycle build up to one.
  if (cycles == 0) return;
  generators.ModifyGeneratorProductionTime(name, -interval * cycles);
  _glimmetGenerated.TryAdd(name,
                           {generatorIndex, generators.GetDropForGenerator(generatorModel), cycles,
                            generators.GetGeneratorProductionPerInterval(generatorModel, state->Amount)});
}

// Each update calls this again, so a condition that is not met yet only puts the dialog off.
void OfflineManager::TryShowWelcomeBack() {
  if (!_showPanel || _waiting.Amount <= 0) return;
  if (GameStateManager::Instance->CurrentGameState() != GameState::WORKSHOP) return;
  // A panel that has shown before jumps the queue. Beneath a tutorial's stage or a milestone's reward this
  // one could not be tapped, and each would wait for the other.
  if (PanelManagerInstance::Instance->IsSomethingShowing() || HighlightUI::Instance->IsLifting()) return;
  PanelsEvents::ShowPanel("WelcomeBackDialog", PanelBehavior::Queue,
                          {this, [this](PanelGameObject* panel) { HandOverEarnings(panel->Object()); }});
}

// The sum is moved to `_handed` and not dropped, since the dialog has yet to pay it and a save in
// the meantime must still include it. It is added there because an earlier sum may be unpaid too.
void OfflineManager::HandOverEarnings(engine::SceneObject& panel) {
  _showPanel = false;
  const PendingEarnings earnings = std::exchange(_waiting, {});
  _handed.Amount += earnings.Amount;
  _handed.Seconds = engine::AddClamped(_handed.Seconds, earnings.Seconds);
  panel.Get<WelcomeBackDialog>()->InitializeWelcomeBack(earnings.Amount,
                                                        static_cast<double>(earnings.Seconds), _isFromPause);
}

// Earnings that began to wait after the dialog opened stay in `_waiting`, so the save shrinks the
// record to those or removes it.
void OfflineManager::WelcomeBackCollected() {
  _handed = {};
  KeepPendingEarnings();
}

// At start-up nothing has been handed over yet: all that is kept waits for the dialog.
void OfflineManager::ReadPendingEarnings() {
  const auto pending = JsonHelper::DesarializeObject<PendingEarnings>(
      PlayerManager::Instance->GetFromPlayerData(PendingEarningsKey));
  if (!pending || !std::isfinite(pending->Amount) || pending->Amount <= 0) return;
  _waiting = {pending->Amount, std::max<int64_t>(pending->Seconds, 0)};
  _isFromPause = false;
  _showPanel = true;
}

void OfflineManager::KeepPendingEarnings() {
  PlayerManager& player = *PlayerManager::Instance;
  // With 150 handed over and 50 newly waiting, 200 are saved, so a restart before the payment
  // brings back all of it.
  const PendingEarnings pending{_handed.Amount + _waiting.Amount,
                                engine::AddClamped(_handed.Seconds, _waiting.Seconds)};
  if (pending.Amount > 0) {
    player.SetPlayerData(PendingEarningsKey, DataUpdateModel(JsonHelper::SerializeObject(pending), false));
  } else if (!player.GetFromPlayerData(PendingEarningsKey).empty()) {
    player.RemovePlayerDataLocal(PendingEarningsKey);
  }
}

}  // namespace moonmill
