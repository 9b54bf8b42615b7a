/*
 * Keeps the player's choice of buy amount and shows it on the switch and on the badges of buy
 * buttons. The choice is stored as a player counter holding an index into `FloorPurchaseAmounts`,
 * separately for each game mode. `ToggleAmount` stores the next index and raises `OnToggle`, upon
 * which the labels are redrawn from the stored value. Buyers get units by passing the chosen
 * amount through `GeneratorManager`.
 */
#include "factory/generators/GeneratorPurchaseAmountHandler.h"

#include "core/helpers/GameModeManager.h"
#include "core/widgets/ShownAmount.h"
#include "data/player/PlayerManager.h"
#include "engine/ui/Label.h"
#include "progression/TutorialGate.h"
#include "shell/navigation/GameStateManager.h"
#include "tutorials/TutorialsEvents.h"

namespace moonmill {

namespace {

constexpr const char* PurchaseAmountCounter = "GeneratorPurchaseAmountIndex";
// The counter stores positions in this array, so reordering the entries changes what a stored
// choice means.
constexpr std::array FloorPurchaseAmounts{1, PurchaseAmounts::MAX_RANK};

}  // namespace

void GeneratorPurchaseAmountHandler::Fields(engine::Archive& archive) {
  ILoadable::Fields(archive);
  archive("Content", Content);
  archive("MaxLabel", MaxLabel);
  archive("X1Label", X1Label);
  archive("TextOpacitySetting", TextOpacitySetting);
  archive("MaxContainer", MaxContainer);
  archive("X1Container", X1Container);
  archive("DefaultIndex", DefaultIndex);
  archive.Action("ToggleAmount", &GeneratorPurchaseAmountHandler::ToggleAmount);
}

void GeneratorPurchaseAmountHandler::StartLoading() {
  TutorialsEvents::OnTutorialCompleted.Add(this, &GeneratorPurchaseAmountHandler::RefreshVisibility);
  GameStateManager::OnGameStateChanged.Add(this, &GeneratorPurchaseAmountHandler::RefreshVisibility);
  // Subscribed before the raise below, so that this first raise also draws the labels for the
  // stored choice.
  OnToggle.Add(this, &GeneratorPurchaseAmountHandler::RefreshLabels);
  OnToggle.Raise();
  FinishedLoading(true);
}

int GeneratorPurchaseAmountHandler::GetCurrentIndex() const {
  const int index = PlayerManager::Instance->GetCounter(PurchaseAmountCounter,
                                                        GameModeManager::CurrentGameMode(), DefaultIndex);
  // The counter may hold an index that the array does not have, and the array access in
  // `GetPurchaseAmount` is unchecked. A stored 5 is read as 0, which means one unit.
  return index >= 0 && index < std::ssize(FloorPurchaseAmounts) ? index : 0;
}

void GeneratorPurchaseAmountHandler::SetCurrentIndex(int indexValue) {
  PlayerManager::Instance->SetCounter(PurchaseAmountCounter, indexValue, GameModeManager::CurrentGameMode(),
                                      false);
}

void GeneratorPurchaseAmountHandler::ToggleAmount() {
  const int next = GetCurrentIndex() + 1;
  // Wraps round after the last entry: 0 goes to 1, and 1 back to 0. It is stored before the event,
  // because listeners read the choice again.
  SetCurrentIndex(next < std::ssize(FloorPurchaseAmounts) ? next : 0);
  OnToggle.Raise();
}

int GeneratorPurchaseAmountHandler::GetPurchaseAmount() const {
  return FloorPurchaseAmounts[GetCurrentIndex()];
}

int GeneratorPurchaseAmountHandler::GetPurchaseAmountForGenerator(const std::string& generatorName) const {
  if (generatorName.empty()) return 0;
  return GeneratorManager::Instance->ResolvePurchaseAmount(generatorName, GetPurchaseAmount());
}

void GeneratorPurchaseAmountHandler::ShowAmountBadge(const engine::Ref<engine::Label>& label,
                                                     int units) const {
  if (!label) return;
  // The parent object is the badge, so the background disappears together with the text. While
  // hidden, the label keeps its former text.
  const bool shown = GetPurchaseAmount() == MAX_RANK;
  label->Object().Parent()->SetActive(shown);
  if (shown) label->SetText("+" + ShownNumber(units));
}

void GeneratorPurchaseAmountHandler::RefreshLabels() {
  const bool max = GetPurchaseAmount() == MAX_RANK;
  MaxContainer->SetActive(max);
  X1Container->SetActive(!max);
  // The chosen label is fully opaque and the other is dimmed to `TextOpacitySetting`, so the two
  // alphas swap at each toggle.
  MaxLabel->Color = {1, 1, 1, max ? 1 : TextOpacitySetting};
  X1Label->Color = {1, 1, 1, max ? TextOpacitySetting : 1};
}

void GeneratorPurchaseAmountHandler::RefreshVisibility() {
  Content->SetActive(GameStateManager::Instance->CurrentGameState() == GameState::WORKSHOP &&
                     TutorialGate::IsCompleted("04_Pockles"));
}

}  // namespace moonmill
