/*
 * Gathers what a script can test about the game into one value, read afresh at each call.
 * ReadState fills in the general fields itself and takes the rest from a table of names and small
 * reader functions. Those readers go through the game's managers, many without checking that they
 * exist, so they are called only once the session counts as loaded. Before that their fields are
 * present but null.
 */
#include "drive/State.h"

#include "ads/GlimmetAdsManager.h"
#include "ads/adhoc/AdhocAdAnimation.h"
#include "core/panels/PanelsManager.h"
#include "core/widgets/InGameNotificationDot.h"
#include "data/player/PlayerManager.h"
#include "drive/WorkersState.h"
#include "engine/base/Names.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "factory/bottles/BottleManagerSingleton.h"
#include "factory/frenzy/Rage.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/idle/ResourceManager.h"
#include "progression/ProgressionManager.h"
#include "progression/map/MapPanAndZoom.h"
#include "progression/taskbar/TaskBarDialog.h"
#include "progression/taskbar/TaskGridItem.h"
#include "shell/navigation/GameStateManager.h"
#include "tutorials/TutorialsManager.h"

namespace drive {
namespace {

using engine::Value;
using namespace moonmill;

// The top panel of the first manager that shows one, main manager first.
Value TopPanel() {
  // The lowest ID with an active panel wins. With managers 3, 1 and 2 all showing one, 3 is taken
  // first, 1 replaces it and 2 is passed over. Starting from the largest number lets any ID in.
  std::shared_ptr<const PanelModel> top;
  int topManager = INT32_MAX;
  for (const auto& manager : engine::Scenes::FindAll<PanelsManager>()) {
    if (!manager->GetActivePanel() || manager->ID > topManager) continue;
    top = manager->GetActivePanel();
    topManager = manager->ID;
  }
  // With no panel up the field is an empty name, not null, so a script can tell this from a game
  // still loading.
  return top ? top->Config.PanelName : "";
}

// The units owned of each of the level's generators.
Value GeneratorAmounts() {
  // Starts as an object so that a level without generators, or without their manager, gives an
  // empty one and not null.
  Value amounts = Value::Object();
  if (const auto manager = GeneratorManager::Instance) {
    for (const auto& generator : manager->GetGenerators())
      amounts[generator->Name] = manager->GetGeneratorAmount(generator->Name);
  }
  return amounts;
}

// A running frenzy is asked about first, so the button's state matters only between frenzies.
Value FrenzyPhase() {
  if (Rage::Instance->IsRage()) return "running";
  return Rage::Instance->ButtonFrenzy->ActiveSelf() ? "ready" : "filling";
}

// For each id, whether a red dot is up on a button that is shown.
Value RedDots() {
  // Done in two passes because several dots can share an id. The first lists every id as false,
  // and the second only ever sets true. In a single pass, a hidden dot coming after a shown one
  // with the same id would wipe out its true.
  Value dots = Value::Object();
  // Inactive ones are included so that an id whose dots are all hidden is still listed, as false.
  const auto all = engine::Scenes::FindAll<InGameNotificationDot>(engine::Include::Inactive);
  for (const auto& dot : all) dots[dot->NotificationId] = false;
  for (const auto& dot : all) {
    if (dot->Notif && dot->Notif->ActiveInHierarchy()) dots[dot->NotificationId] = true;
  }
  return dots;
}

// What the map's camera looks at.
Value MapView() {
  const auto camera = MapPanAndZoom::Instance->Camera;
  Value view;
  view["x"] = camera->Object().WorldPosition().X;
  view["y"] = camera->Object().WorldPosition().Y;
  // Half the height the camera sees, in world units, so a smaller number is a closer view.
  view["zoom"] = camera->OrthographicSize;
  return view;
}

// How many of each item the player owns: Pockle cards, boxes, decorations and the rest.
Value ItemBalances() {
  // The same item can come in several entries, and their amounts are added up: entries of 2 and 3
  // give 5. An item not met before starts from 0.
  Value balances = Value::Object();
  for (const auto& item : PlayerManager::Instance->GetPlayerItems()) {
    const Value* held = balances.Find(item.Name);
    balances[item.Name] = (held ? held->AsInt64() : 0) + item.AmountRemaining;
  }
  return balances;
}

// Whether the pedlar is on the floor, on his way in or out included.
Value PedlarShown() {
  // Answers false, not null, when the pedlar or his container does not exist.
  const auto pedlar = AdhocAdAnimation::Instance;
  return pedlar && pedlar->SpiderPointsAnimationContainer &&
         pedlar->SpiderPointsAnimationContainer->ActiveInHierarchy();
}

// Each task on the bar, in its order there: its id, its type as levels.md names it, its progress, and the
// name of its cell.
Value BarTasks() {
  Value tasks = Value::Array();
  const auto bar = TaskBarDialog::Instance;
  // No bar gives an empty list, so a script sees no tasks and not a missing field.
  if (!bar) return tasks;
  for (const auto& cell : bar->TasksGridItems) {
    const TaskPtr& task = cell->TaskModel();
    // Cells that are empty or switched off are left out, so a task's place in this list can differ
    // from its cell's place on the bar. The cell's name is given for that reason.
    if (!task || !cell->Object().ActiveSelf()) continue;
    // Through a reference to the object, `typeid` gives the task's actual class and not the
    // interface.
    const moonmill::ITaskModel& model = *task;
    std::string type = engine::TypeName(typeid(model));
    // Cuts the common ending, so a class FooTaskModel is reported as Foo. A name without that
    // ending stays whole.
    if (type.ends_with("TaskModel")) type.resize(type.size() - std::string_view("TaskModel").size());
    Value entry;
    entry["id"] = task->TaskId;
    entry["type"] = type;
    entry["amount"] = task->Amount;
    entry["objective"] = task->Objective;
    entry["complete"] = task->IsComplete();
    entry["cell"] = cell->Object().Name;
    tasks.Items().push_back(entry);
  }
  return tasks;
}

// Each of these needs the factory scene, and is null until that has loaded.
const engine::OrderedMap<std::string, Value (*)()> GameFields{
    {"level",
     [] {
       // Null without a manager, so a missing level is not mistaken for level 0. The balances
       // further down give 0 in the same case.
       return ProgressionManager::Instance
                  ? Value(ProgressionManager::Instance->GetCurrentProgressionLevelNumber())
                  : Value();
     }},
    {"collected",
     [] {
       return ProgressionManager::Instance
                  ? Value(ProgressionManager::Instance->GetTasksCompletedInThisLevel())
                  : Value();
     }},
    {"tasks", BarTasks},
    {"screen", [] { return Value(engine::EnumName(GameStateManager::Instance->CurrentGameState())); }},
    {"tutorial", [] { return Value(TutorialsManager::Instance->TutorialRunning()); }},
    {"stage", [] { return Value(TutorialsManager::Instance->StageRunning()); }},
    {"points",
     [] {
       return Value(ResourceManager::Instance ? ResourceManager::Instance->GetResourceAmount("points") : 0);
     }},
    {"hard",
     [] { return Value(PlayerManager::Instance ? PlayerManager::Instance->GetCurrencyBalance("hard") : 0); }},
    {"upgrade",
     [] {
       return Value(PlayerManager::Instance ? PlayerManager::Instance->GetCurrencyBalance("upgrade") : 0);
     }},
    {"generators", GeneratorAmounts},
    {"bottle",
     [] { return Value(BottleManagerSingleton::Instance->bottleManager->CurrentAmountDropsInBottle()); }},
    {"capacity", [] { return Value(BottleManagerSingleton::Instance->bottleManager->CurrentBottleSize()); }},
    {"frenzy", FrenzyPhase},
    {"camera", [] { return Value(engine::Camera::Main()->Object().Position().Y); }},
    {"map", MapView},
    {"dots", RedDots},
    {"pockles", PockleLevels},
    {"machines", MachineStates},
    {"pedlar", PedlarShown},
    {"potions", [] { return Value(GlimmetAdsManager::Current()->GetPockleAdsPotionsRemaining()); }},
    {"items", ItemBalances},
};

}  // namespace

// Throws when there is no game, since everything below reads from a running engine.
Value ReadState(const Session& session) {
  if (!session.Running()) throw Failure("the game is not running");
  Value state;
  state["loaded"] = session.Loaded();
  state["scene"] = engine::Scenes::Active();
  state["panel"] = TopPanel();
  // Every name is set either way, so the set of fields is the same before and after loading. A new
  // reader may rely on the factory scene, but must itself check for anything that scene can lack.
  for (const auto& [name, read] : GameFields) state[name] = session.Loaded() ? read() : Value();
  // Whole seconds of the game's clock, which `away` and `clock` move; `played` below counts only
  // frames run and keeps its fraction.
  state["now"] = engine::ToInt64(engine::Time::UtcSeconds());
  state["played"] = session.PlayedSeconds();
  state["objects"] = engine::Scenes::ObjectCount();
  state["subscriptions"] = engine::Subscribers::Total();
  return state;
}

}  // namespace drive
