#pragma once

#include <memory>
#include <vector>

namespace moonmill {

// Looks settings assets up by type. Only editing tools have such an index: the running game finds none.
class ScriptableObjectsHelper {
 public:
  template <class T>
  static std::vector<std::shared_ptr<T>> GetAllInstances() {
    return {};
  }

  template <class T>
  static std::shared_ptr<T> GetInstance() {
    const auto all = GetAllInstances<T>();
    return all.empty() ? nullptr : all.front();
  }
};

}  // namespace moonmill
