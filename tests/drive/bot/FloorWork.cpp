/*
 * Carries out the floor's chores by reading the game's state, picking a machine's panel and
 * pressing its button. Most chores go through Reach, which taps a button in reach or else scrolls
 * once towards it, so a distant button takes several turns. Nothing is remembered between calls:
 * each turn the chore decides anew and carries on from where the camera stands. A false result
 * lets the caller try the next chore in the same turn.
 */
#include "drive/bot/FloorWork.h"

#include "drive/bot/Budget.h"
#include "drive/bot/OpenTasks.h"
#include "drive/bot/Training.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "factory/bottles/BottleManager.h"
#include "factory/bottles/BottleManagerSingleton.h"
#include "factory/camera/Scroll.h"
#include "factory/controls/CollectManualGlimmetButton.h"
#include "factory/controls/GlimmetGameplayGridItem.h"
#include "factory/frenzy/Rage.h"
#include "factory/generators/GeneratorPurchaseAmountHandler.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/upgrades/WorkshopGeneratorGridItem.h"
#include "progression/TutorialGate.h"
#include "progression/tasktypes/FloorTaskModels.h"
#include "workers/floor/OpenPocklesDialog.h"
#include "workers/floor/PockleSkillGameplay.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace drive {
namespace {

using namespace moonmill;
using Panel = engine::Ref<GlimmetGameplayGridItem>;

float CameraHeight() { return engine::Camera::Main()->Object().Position().Y; }

// The richest machine's first.
std::vector<Panel> MachinePanels() {
  std::vector<Panel> panels = engine::Scenes::FindAll<GlimmetGameplayGridItem>();
  // Panels without a machine must go before the sort, because IncomeOf looks the machine up by
  // name and dereferences the result.
  std::erase_if(panels, [](const Panel& panel) { return panel->GeneratorName().empty(); });
  std::ranges::stable_sort(panels, std::greater(),
                           [](const Panel& panel) { return Budget::IncomeOf(panel->GeneratorName()); });
  return panels;
}

// A machine that earns next to nothing is not worth a scroll.
bool Matters(const Panel& panel) { return Budget::IncomeOf(panel->GeneratorName()) > Budget().Income() / 10; }

}  // namespace

bool FloorWork::Reach(const engine::SceneObject& button) {
  if (_hand.TapWithin(button)) return true;
  // How far the button must move to stand at 45% of the height. On a screen 1000 high, a button at
  // 1200 gives 450 - 1200 = -750, a downward drag; DragBy cuts it to a third of the screen, so
  // more turns follow.
  const float offset = engine::Screen::Height() * 0.45f - ScreenPointOf(button).Y;
  // A button within a twentieth of the screen from that spot is not out of reach for want of
  // scrolling, so a drag would not help.
  if (Scroll::Instance->IsLocked() || std::abs(offset) < engine::Screen::Height() / 20) return false;
  const float before = CameraHeight();
  // At the very edge, where the press does not count as a tap on the bottle.
  _hand.DragBy({0, offset}, {0.005f, 0.5f});
  // The drag may end with the game unloaded, so that is asked before the camera is read again. A
  // camera that did not move means the floor scrolls no further; false then keeps the bot from
  // dragging in vain forever.
  return !_hand.IsGameLoaded() || CameraHeight() != before;
}

bool FloorWork::CollectRewards() {
  return _hand.TapFirst([](const Target& target) {
    return target.Is("AdvanceLevel") || target.Is("ClassicAdvance") ||
           (target.Is("Collect") && target.Path.find("TaskBarDialog") != std::string::npos);
  });
}

bool FloorWork::Buy() {
  const std::optional<std::string> machine = Budget().MachineToBuy();
  if (!machine) return false;
  // While single units are set, the turn goes to switching the amount, and the purchase follows on
  // a later one. If the switch is out of reach, buying goes on one by one.
  if (GeneratorPurchaseAmountHandler::Instance->GetPurchaseAmount() == 1 && _hand.Tap("PurchaseAmount"))
    return true;
  for (const Panel& panel : MachinePanels()) {
    if (panel->GeneratorName() != *machine) continue;
    // A machine without units shows its need through the unlock button; the purchase button serves
    // those already built.
    const bool owned = GeneratorManager::Instance->GetGeneratorAmount(*machine) > 0;
    return Reach((owned ? panel->WorkshopGeneratorGridItem->PurchaseButton : panel->UnlockButton)->Object());
  }
  return false;
}

bool FloorWork::OpenPockles() {
  const std::optional<Training> training = ChooseTraining(_habits);
  if (!training || !TutorialGate::IsCompleted("04_Pockles")) return false;
  for (const auto& door : engine::Scenes::FindAll<OpenPocklesDialog>()) {
    if (door->GeneratorName == training->Machine) return Reach(door->Object());
  }
  return false;
}

bool FloorWork::StartFrenzy() {
  const auto meter = Rage::Instance;
  // With the habit off, a frenzy is started only while a task asks for one.
  if (!_habits.Frenzy && !AnyTaskOpen<FrenzyTaskModel>()) return false;
  return meter->ButtonFrenzy->ActiveSelf() && !meter->IsRage() && meter->CanGoRage() &&
         Reach(meter->Object());
}

bool FloorWork::UseSkill() {
  if (!_habits.Skills) return false;
  for (const Panel& panel : MachinePanels()) {
    const auto skill = panel->PockleSkill;
    const bool ready = skill->SkillButton->ActiveInHierarchy() &&
                       !skill->CooldownTimerContainer->ActiveSelf() &&
                       !ManagersSkillsManager::Instance->GetActiveSkillInGenerator(panel->GeneratorName());
    // The richest machine with a ready skill decides the result; if it cannot be reached, no
    // poorer one is tried this turn.
    if (ready && Matters(panel)) return Reach(skill->SkillButtonBehaviour->Object());
  }
  return false;
}

bool FloorWork::PushPiece() {
  const auto generators = GlimmetGeneratorManager::Current();
  // Nothing is pushed while the bottle is full.
  if (BottleManagerSingleton::Instance->bottleManager->GetFillPercentage() >= 1) return false;
  for (const Panel& panel : MachinePanels()) {
    const std::string& machine = panel->GeneratorName();
    // Automated machines need no push, and without a queued piece there is nothing to push.
    if (generators->IsGeneratorAutomated(machine) || !generators->HasGeneratorDropInQueue(machine)) continue;
    const engine::SceneObject& button = panel->CollectManualButton->Object();
    // Only a machine that earns more than a tenth of the income is scrolled to: of 500 in all, one
    // making 50 is tapped just when it is already in reach. Unlike in UseSkill, a failure moves on
    // to the next panel.
    if (Matters(panel) ? Reach(button) : _hand.TapWithin(button)) return true;
  }
  return false;
}

bool FloorWork::TapBottle() {
  constexpr int PileWorthATap = 8;
  const bool piled =
      BottleManagerSingleton::Instance->bottleManager->CurrentAmountDropsInBottle() >= PileWorthATap;
  // The pile matters only to the habit: 7 drops are left alone and 8 are tapped, but an open task
  // has the bottle tapped at any count.
  return ((_habits.Tapping && piled) || AnyTaskOpen<BottleTapTaskModel>()) && _hand.Tap("Vessel/Tap");
}

}  // namespace drive
