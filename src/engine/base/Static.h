#pragma once

#include <functional>
#include <optional>

namespace engine {

// Goes up by one whenever an engine starts.
inline int RunNumber = 0;

// Static state that is back at its initial value when the next engine starts:
//   static inline engine::Static<std::string> _mode{"MainGame"};     *_mode = "Event";
template <class T>
class Static {
 public:
  Static() : _reset([](std::optional<T>& value) { value.emplace(); }) {}
  explicit Static(T initial) : _reset([initial](std::optional<T>& value) { value.emplace(initial); }) {}

  T& operator*() {
    if (!_value || _run != RunNumber) _reset(_value);
    _run = RunNumber;
    return *_value;
  }
  T* operator->() { return &**this; }

 private:
  std::function<void(std::optional<T>&)> _reset;
  std::optional<T> _value;
  int _run = 0;
};

}  // namespace engine
