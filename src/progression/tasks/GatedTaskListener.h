#pragma once

#include "progression/TutorialGate.h"
#include "progression/tasks/ITaskListener.h"

namespace moonmill {

// A listener that counts only once the tutorial has introduced the tasks.
template <class T>
class GatedTaskListener : public ITaskListener<T> {
 protected:
  void OnEnable() override {
    CheckGate();
    this->Follow(TutorialGate::OnCompleted(), &GatedTaskListener::TutorialCompleted);
    // Saved tutorial progress arrives after this, and raises no event of its own.
    this->Follow(DependencyManager::OnEverythingLoaded, &GatedTaskListener::CheckGate);
    ITaskListener<T>::OnEnable();
  }

 private:
  bool IsCounting() const override { return _enabled; }
  void CheckGate() { _enabled = _enabled || TutorialGate::IsCompleted(TutorialGate::Tasks); }
  void TutorialCompleted(const std::string& tutorialName) {
    _enabled = _enabled || tutorialName == TutorialGate::Tasks;
  }

  bool _enabled = false;
};

}  // namespace moonmill
