#pragma once

#include "core/startup/DependencyManager.h"
#include "progression/tasks/TasksManager.h"

namespace moonmill {

// Turns a game event into progress for the active tasks of one type. It must be enabled before the task
// manager has loaded.
template <class T>
class ITaskListener : public engine::Component {
 protected:
  void OnEnable() override {
    Follow(DependencyManager::OnSomethingFinished, &ITaskListener::SomethingFinished);
    Follow(TasksManager::OnActiveTasksChanged, &ITaskListener::RefreshActiveTasks);
    Listen();
  }

  void OnDisable() override {
    for (engine::Subscribers* event : _followed) event->RemoveAll(this);
    _followed.clear();
  }

  // Follows the game event that this listener counts.
  virtual void Listen() = 0;

  // Subscribes to a static event until the listener is disabled.
  template <class Self, class Method, class... Args>
  void Follow(engine::Event<Args...>& event, Method Self::* handler) {
    event.Add(static_cast<Self*>(this), handler);
    _followed.push_back(&event);
  }

  virtual void RefreshActiveTasks() {
    if (!_tasksManager) return;
    _tasks.clear();
    for (const TaskPtr& task : _tasksManager->ActiveTasks()) {
      if (auto ofType = std::dynamic_pointer_cast<T>(task)) _tasks.push_back(std::move(ofType));
    }
  }

  virtual bool IsCounting() const { return true; }

  // Adds to each task what `progressOf` gives for it, when that is above 0.
  template <class ProgressOf>
  void AdvanceEach(ProgressOf progressOf) {
    if (!IsCounting()) return;
    // Whoever hears of the progress may change the active tasks.
    const auto tasks = _tasks;
    for (const auto& task : tasks) {
      if (const double progress = progressOf(*task); progress > 0)
        _tasksManager->UpdateProgress(task, progress);
    }
  }

  void AdvanceAll(double progress) {
    AdvanceEach([progress](const T&) { return progress; });
  }

 private:
  void SomethingFinished(const std::string& id) {
    if (!TasksManager::Instance || id != TasksManager::Instance->Id) return;
    _tasksManager = TasksManager::Instance;
    RefreshActiveTasks();
  }

  engine::Ref<TasksManager> _tasksManager;
  std::vector<std::shared_ptr<T>> _tasks;
  std::vector<engine::Subscribers*> _followed;
};

}  // namespace moonmill
