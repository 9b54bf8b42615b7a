/*
 * Finds and carries out the bot's work on the map, one gesture per call: a waiting reward comes
 * first, then the decoration that improves a slot most. No progress is stored between calls. Each
 * call works out the reward and the placement afresh from the managers, and the state of the game
 * tells which step comes next: open the decoration tab, pan to the slot, tap its button, pick the
 * card, close the picker.
 */
#include "drive/bot/MapErrands.h"

#include "engine/scene/Scenes.h"
#include "progression/ProgressionManager.h"
#include "progression/TutorialGate.h"
#include "progression/appointments/CollectMapAppointmentButton.h"
#include "progression/appointments/MapAppointmentsManager.h"
#include "progression/decorations/BuildingDecorationButton.h"
#include "progression/decorations/DecorationGridItem.h"
#include "progression/decorations/DecorationsManager.h"
#include "progression/decorations/MapDecoration.h"
#include "shell/navigation/GameStateManager.h"

namespace drive {
namespace {

using namespace moonmill;

struct Placement {
  engine::Ref<MapDecoration> Slot;
  std::string Decoration;
};

int Level() { return ProgressionManager::Instance->GetCurrentProgressionLevelNumber(); }

// The first spot in the scene's order that passes all three tests, or an empty reference, which
// callers read as false.
engine::Ref<MapGenerator> WaitingReward() {
  const auto appointments = MapAppointmentsManager::Instance;
  for (const auto& spot : engine::Scenes::FindAll<MapGenerator>(engine::Include::Inactive)) {
    const auto model = appointments->GetAppointmentModel(spot->Id);
    if (model && appointments->IsAppointmentUnlocked(*model) && spot->CanCollect()) return spot;
  }
  return {};
}

// The placement that adds most; no decoration is taken from another slot.
std::optional<Placement> BestPlacement(const Habits& habits) {
  if (!habits.Decorations || !TutorialGate::IsCompleted("07_Decorations_2")) return std::nullopt;
  const auto decorations = DecorationsManager::Instance;
  std::optional<Placement> best;
  // A gain must exceed 1, so a standing bonus of 20 gives way to 30 (gain 1.5) but not to another
  // 20. On a tie the earlier find stays.
  double bestGain = 1;
  for (const auto& slot : decorations->DecorationSprites) {
    // At level 5 a slot of level 4 counts and one of level 5 does not.
    if (slot->CheckForPurchasedItem || slot->LevelNumber >= Level()) continue;
    const auto standing = decorations->GetDecorationInIndex(slot->DecorationId);
    // The floor of 1 keeps an empty slot from dividing by zero: there a bonus of 30 is a gain of
    // 30.
    const double present = std::max(1.0, standing ? decorations->GetDecorationBonus(*standing) : 0);
    for (const DecorationModel& model : decorations->GetDecorations(DecorationSize::MEDIUM)) {
      const bool spare = model.Rarity == DecorationRarity::COMMON ||
                         decorations->GetDecorationUsedCounter(model.DecorationId) == 0;
      const double gain = decorations->GetDecorationBonus(model) / present;
      // Availability is asked last, only of a decoration that would otherwise win.
      if (!spare || gain <= bestGain || !decorations->IsDecorationAvailableForPlacement(model.DecorationId))
        continue;
      best = Placement{slot, model.DecorationId};
      bestGain = gain;
    }
  }
  return best;
}

bool PanTo(Hand& hand, const engine::SceneObject& place) {
  // On a 1000 by 800 screen, a place seen at (700, 300) gives a drag of (-200, 100).
  hand.DragBy(engine::Screen::Size() / 2 - ScreenPointOf(place));
  return true;
}

bool PickCard(Hand& hand, const std::string& decoration) {
  for (const auto& card : engine::Scenes::FindAll<DecorationGridItem>()) {
    if (card->GetDecorationId() != decoration) continue;
    if (hand.TapWithin(*card->ChangeObject)) return true;
    // The picker fills the lower part of the screen.
    const float middle = engine::Screen::Height() / 5, most = middle / 2;
    // With a height of 1000, middle is 200 and most is 100, so a card at 50 asks for 150 and gets
    // 100. The next call looks for the card again.
    const float offset = std::clamp(middle - card->ChangeObject->WorldPosition().Y, -most, most);
    hand.DragBy({0, offset}, {0.5f, 0.2f});
    return true;
  }
  return false;
}

bool Decorate(Hand& hand, const Placement& placement) {
  // A tappable BackDeco is the sign that the picker is open.
  if (hand.CanTap("BackDeco")) return PickCard(hand, placement.Decoration);
  for (const auto& button : engine::Scenes::FindAll<BuildingDecorationButton>()) {
    if (button->DecorationIndexId == placement.Slot->DecorationId && hand.TapWithin(button->Object())) {
      hand.Rest(1);
      return true;
    }
  }
  return PanTo(hand, placement.Slot->Object());
}

}  // namespace

bool HasMapErrand(const Habits& habits) { return Level() > 0 && (WaitingReward() || BestPlacement(habits)); }

bool RunMapErrand(Hand& hand, const Habits& habits) {
  // In decoration mode a waiting reward is passed over, so that a placement already begun is
  // finished.
  const bool decorating = GameStateManager::Instance->CurrentGameState() == GameState::DECORATION;
  if (const auto spot = WaitingReward(); spot && !decorating)
    return hand.TapWithin(spot->CollectButton->Object()) || PanTo(hand, spot->Object());
  const std::optional<Placement> placement = BestPlacement(habits);
  if (!placement) return false;
  if (!decorating) return hand.Tap("DecorationTab");
  // The placement was chosen before this gesture, so it can be compared with what the slot holds
  // afterwards.
  const bool acted = Decorate(hand, *placement);
  // The picker is for one slot, so it is closed after each placement.
  if (DecorationsManager::Instance->GetDecorationNameInIndex(placement->Slot->DecorationId) ==
      placement->Decoration) {
    hand.Tap("BackDeco");
    hand.Rest(1);
  }
  return acted;
}

}  // namespace drive
