/*
 * Gathers two read-outs of the running game as keyed values: worker levels and the state of the
 * level's machines. MachineStates walks the current manager's generators and mixes what the
 * managers record with what the scene shows, so that the two can be compared. The helpers find
 * scene objects by generator name and answer with an empty string when there is nothing to see.
 */
#include "drive/WorkersState.h"

#include "engine/scene/Scenes.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/machines/GlimmetGenerator.h"
#include "factory/machines/MachineAnimation.h"
#include "workers/PocklesManager.h"
#include "workers/floor/PockleSkillGameplay.h"
#include "workers/floor/WorkshopPockleNotificationHandler.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace drive {
namespace {

using engine::Value;
using namespace moonmill;

std::string SkinSeenAt(const std::string& generatorName) {
  const auto machine = GlimmetGeneratorManager::Current()->GetInstantiatedGlimmetGenerator(generatorName);
  if (!machine) return "";
  const auto figure = machine->Object().GetInChildren<MachineAnimation>()->PockleSkeletonAnimation;
  return figure->Object().ActiveInHierarchy() ? figure->Skin() : "";
}

// Matches on the subject of the first notification alone, so one handler stands for one machine;
// an empty reference means that no handler names it.
engine::Ref<WorkshopPockleNotificationHandler> BadgesOf(const std::string& generatorName) {
  for (const auto& handler : engine::Scenes::FindAll<WorkshopPockleNotificationHandler>()) {
    if (handler->Notifications.at(0)->Subject() == generatorName) return handler;
  }
  return {};
}

// The first enabled badge in the list's order wins, even if several are enabled.
std::string BadgeAt(const std::string& generatorName) {
  const auto handler = BadgesOf(generatorName);
  if (!handler) return "";
  for (const auto& badge : handler->Notifications) {
    if (badge->IsEnable()) return badge->Content->Name;
  }
  return "";
}

// The button is reached from the badge handler, up through its parents, so a machine without a
// handler reads as having no button.
std::string SkillButtonAt(const std::string& generatorName) {
  const auto handler = BadgesOf(generatorName);
  if (!handler) return "";
  const auto button = handler->Object().GetInParents<PockleSkillGameplay>();
  if (!button->SkillButton->ActiveSelf()) return "";
  return button->SkillButtonBehaviour->Interactable ? "ready" : "waiting";
}

}  // namespace

Value PockleLevels() {
  Value levels = Value::Object();
  for (const PocklePtr& pockle : PocklesManager::Instance->GetAllPockles())
    levels[pockle->Id] = PocklesManager::Instance->GetPockleLevel(pockle->Id);
  return levels;
}

Value MachineStates() {
  const auto generators = GlimmetGeneratorManager::Current();
  Value machines = Value::Object();
  for (const auto& generator : generators->GetGenerators()) {
    const std::string& name = generator->Name;
    // Indexing makes the entry, so a machine that is not placed is listed too, with an empty
    // worker and skin.
    Value& machine = machines[name];
    // A machine that this level has not placed has no worker to ask about.
    const bool placed = static_cast<bool>(generators->GetInstantiatedGlimmetGenerator(name));
    machine["worker"] = placed ? PocklesManager::Instance->GetPockleInGenerator(name) : "";
    machine["skin"] = SkinSeenAt(name);
    machine["automated"] = generators->IsGeneratorAutomated(name);
    // Asked for the amount owned now, so the figure changes as that amount does.
    machine["price"] =
        generators->GetGeneratorProductionPerInterval(*generator, generators->GetGeneratorAmount(name));
    machine["skill"] = ManagersSkillsManager::Instance->GetActiveSkillInGenerator(name) != nullptr;
    machine["button"] = SkillButtonAt(name);
    machine["badge"] = BadgeAt(name);
  }
  return machines;
}

}  // namespace drive
