/*
 * Gives each floor task its text, icon and help name for the task bar. The classes hold no
 * progress logic: Clone comes from TaskKind, and counting from the listener whose template
 * argument names the class. The class itself is therefore the key, since a listener picks its
 * tasks by dynamic cast.
 */
#pragma once

#include "engine/ui/Localization.h"
#include "progression/tasks/ITaskDescription.h"

namespace moonmill {

// Counts the player's own taps on a bottle.
class BottleTapTaskModel : public TaskKind<BottleTapTaskModel> {
 public:
  // Looked up at each call rather than stored, and without the goal, as only the key is passed.
  std::string GetLocalizedDescription() const override {
    return engine::Localization::Get("TaskDescription_BottleTap");
  }
  std::string GetIconName() const override { return "interact_bottle"; }
  std::string GetInfoName() const override { return "quest_info_tap_bottle"; }
};

// Counts the pieces that Gobbert eats.
class GlimmetEatenTaskModel : public TaskKind<GlimmetEatenTaskModel> {
 public:
  std::string GetLocalizedDescription() const override {
    return engine::Localization::Get("TaskDescription_GlimmetEaten");
  }
  std::string GetIconName() const override { return "eat_glimmet"; }
  std::string GetInfoName() const override { return "quest_info_eat_glimmets"; }
};

// Counts the points earned.
class GlimmetGeneratedTaskModel : public TaskKind<GlimmetGeneratedTaskModel> {
 public:
  std::string GetLocalizedDescription() const override {
    return engine::Localization::Get("TaskDescription_GlimmetGenerated");
  }
  std::string GetIconName() const override { return "spend_glimmet"; }
  std::string GetInfoName() const override { return "quest_info_generate_glimmet"; }
};

// Counts the frenzies started.
class FrenzyTaskModel : public TaskKind<FrenzyTaskModel> {
 public:
  std::string GetLocalizedDescription() const override {
    return engine::Localization::Get("TaskDescription_Frenzy");
  }
  std::string GetIconName() const override { return "interact_frenzy"; }
  std::string GetInfoName() const override { return "quest_info_use_frenzy"; }
};

}  // namespace moonmill
