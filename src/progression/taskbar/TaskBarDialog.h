#pragma once

#include "core/startup/LoadableSingleton.h"
#include "engine/ui/CanvasGroup.h"
#include "progression/tasks/ITaskModel.h"

namespace moonmill {

class TaskGridItem;

// The row of task cells on the factory screen. Each task keeps its cell, also across restarts.
class TaskBarDialog : public LoadableSingleton<TaskBarDialog> {
 public:
  engine::Ref<engine::SceneObject> Content;
  // The level bar, which is seen only together with the tasks, but must stay active to hear its events.
  engine::Ref<engine::CanvasGroup> LevelBar;
  // In screen order. A cell that gets no further task leaves the list.
  std::vector<engine::Ref<TaskGridItem>> TasksGridItems;
  // Behind the cells and the level bar; once no cell shows, the shorter one stands behind the level bar
  // alone, so that no empty band hides the floor.
  engine::Ref<engine::SceneObject> Shade;
  engine::Ref<engine::SceneObject> BarShade;

  void Fields(engine::Archive& archive) override;
  void StartLoading() override;

  void PopulateTasks();
  void SaveTaskOrder();
  // Gives the collected task's cell the next task, if there is one.
  void TaskCollected(const TaskPtr& task);
  void UpdateTaskValues(const TaskPtr& previousTask, const TaskPtr& newTask);
  bool IsTaskReadyToCollect(int taskId) const;
  bool IsTaskActive(int taskId) const;

 protected:
  virtual void EnableTarget(const std::string& tutorialName);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void GameStateChanged();
  static void RestartTasksIfStranded();
  engine::Ref<TaskGridItem> CellOf(int taskId) const;
};

}  // namespace moonmill
