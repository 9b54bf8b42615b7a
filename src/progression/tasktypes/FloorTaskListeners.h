/*
 * Turns factory floor events into progress for the matching active tasks. Each class names its
 * task type as the template argument and hooks its event in Listen, which the base calls on
 * enable. Three count only past the tutorial gate; the eating listener decides for each task
 * itself.
 */
#pragma once

#include "factory/bottles/BottleTap.h"
#include "factory/frenzy/Rage.h"
#include "factory/idle/ResourceManager.h"
#include "factory/machines/GlimmetGenerator.h"
#include "progression/tasks/GatedTaskListener.h"
#include "progression/tasktypes/FloorTaskModels.h"

namespace moonmill {

class BottleTapTaskListener : public GatedTaskListener<BottleTapTaskModel> {
  // Waits for the end of the frenzy tutorial.
  static constexpr int TutorialTaskId = 3;

  void Listen() override { Follow(BottleTap::OnBottleTapped, &BottleTapTaskListener::BottleTapped); }

  void BottleTapped(engine::Vec2 /*position*/, bool isAutoTap) {
    if (isAutoTap) return;
    AdvanceEach([](const ITaskModel& task) {
      // Asked at each tap, so task 3 begins to count as soon as the frenzy tutorial is done. Other
      // ids need only the gate.
      return task.TaskId != TutorialTaskId || TutorialGate::IsCompleted(TutorialGate::Frenzy) ? 1 : 0;
    });
  }
};

class GlimmetEatenTaskListener : public ITaskListener<GlimmetEatenTaskModel> {
  // The only one that counts before the end of the frenzy tutorial.
  static constexpr int TutorialTaskId = 2;

  void Listen() override {
    Follow(GlimmetGenerator::OnGlimmetEaten, &GlimmetEatenTaskListener::GlimmetEaten);
  }

  void GlimmetEaten() {
    AdvanceEach([](const ITaskModel& task) {
      const bool countsEarly =
          task.TaskId == TutorialTaskId && TutorialGate::IsCompleted(TutorialGate::TaskBar);
      // Task 2 counts once either the task bar or the frenzy tutorial is done; any other id needs
      // the frenzy one.
      return countsEarly || TutorialGate::IsCompleted(TutorialGate::Frenzy) ? 1 : 0;
    });
  }
};

class GlimmetGeneratedTaskListener : public GatedTaskListener<GlimmetGeneratedTaskModel> {
  void Listen() override {
    Follow(ResourceManager::OnResourceBalanceChanged, &GlimmetGeneratedTaskListener::ResourceBalanceChanged);
  }

  void ResourceBalanceChanged(const std::string& resource, double delta) {
    // AdvanceEach drops a negative delta, so progress does not fall with the balance: +50 and then
    // -20 adds 50.
    if (resource == ResourceManager::POINTS) AdvanceAll(delta);
  }
};

class FrenzyTaskListener : public GatedTaskListener<FrenzyTaskModel> {
  void Listen() override { Follow(Rage::OnRage, &FrenzyTaskListener::FrenzyStarted); }

  void FrenzyStarted() { AdvanceAll(1); }
};

}  // namespace moonmill
