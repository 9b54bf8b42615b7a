/*
 * Turns skill and Pockle events into effects on one machine. The events are static and reach every
 * enabled instance, so each handler first compares the generator name, or looks up the generator's
 * worker when the event carries only a Pockle id. Handlers are added on enable and removed on
 * disable, so changes in between are not seen.
 */
#include "workers/floor/ManagerSkillVfx.h"

#include "progression/TutorialGate.h"
#include "workers/PocklesManager.h"
#include "workers/skills/ManagersSkillsManager.h"

namespace moonmill {

void ManagerSkillVfx::Fields(engine::Archive& archive) {
  archive("SkillReady", SkillReady);
  archive("SkillActive", SkillActive);
  archive("SkillActivated", SkillActivated);
  archive("ManagerLeveledUp", ManagerLeveledUp);
}

void ManagerSkillVfx::OnEnable() {
  PocklesManager::OnPockleChanged.Add(this, &ManagerSkillVfx::PockleChanged);
  PocklesManager::OnPockleLevelUp.Add(this, &ManagerSkillVfx::PockleLeveledUp);
  ManagersSkillsManager::OnSkillApplied.Add(this, &ManagerSkillVfx::SkillApplied);
  ManagersSkillsManager::OnSkillRemoved.Add(this, &ManagerSkillVfx::SkillRemoved);
  ManagersSkillsManager::OnSkillReady.Add(this, &ManagerSkillVfx::SkillBecameReady);
}

void ManagerSkillVfx::OnDisable() {
  PocklesManager::OnPockleChanged.RemoveAll(this);
  PocklesManager::OnPockleLevelUp.RemoveAll(this);
  ManagersSkillsManager::OnSkillApplied.RemoveAll(this);
  ManagersSkillsManager::OnSkillRemoved.RemoveAll(this);
  ManagersSkillsManager::OnSkillReady.RemoveAll(this);
}

void ManagerSkillVfx::SkillBecameReady(const std::string& generatorName) {
  if (generatorName != _generatorName) return;
  for (const auto& effect : SkillReady) effect->TweenIn();
}

void ManagerSkillVfx::SkillApplied(const std::string& generatorName) {
  if (generatorName != _generatorName) return;
  if (SkillActivated) SkillActivated->Play();
  // The ready effects give way to the active ones, which stay until SkillRemoved.
  for (const auto& effect : SkillReady) effect->TweenOut();
  for (const auto& effect : SkillActive) effect->TweenIn();
}

void ManagerSkillVfx::SkillRemoved(const std::string& generatorName) {
  if (generatorName != _generatorName) return;
  for (const auto& effect : SkillActive) effect->TweenOut();
}

void ManagerSkillVfx::PockleChanged(const std::string& generatorName, const std::string& pockleId) {
  if (generatorName != _generatorName) return;
  const PocklePtr pockle = PocklesManager::Instance->GetPockleModel(pockleId);
  // A Pockle of rarity 2 or more leaves the effects as they are. With rarity 1 or lower, or when
  // the id has no model, both sets fade out.
  if (pockle && pockle->Rarity > 1) return;
  for (const auto& effect : SkillReady) effect->TweenOut();
  for (const auto& effect : SkillActive) effect->TweenOut();
}

void ManagerSkillVfx::PockleLeveledUp(const std::string& pockleId) {
  // An empty name means the component was not initialized, so there is no worker to compare with.
  if (_generatorName.empty() || !TutorialGate::IsCompleted("01_FTUE")) return;
  // The event names no generator, so only the machine where this Pockle works plays the particles.
  if (PocklesManager::Instance->GetPockleInGenerator(_generatorName) != pockleId) return;
  for (const auto& particles : ManagerLeveledUp) particles->Play();
}

}  // namespace moonmill
