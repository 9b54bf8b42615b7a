/*
 * Lends objects from a stack of free ones and creates one when the stack is empty; ListPool puts a
 * static pool of this kind behind each element type. The free stack holds plain pointers into the
 * owning list, so the difference of their sizes is the number lent out.
 */
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Log.h"

namespace moonmill::sdk {

// Keeps plain objects for reuse. It owns them all; `Get` lends one until `Release`.
template <class T>
class ObjectPool {
 public:
  using Action = std::function<void(T&)>;

  explicit ObjectPool(Action actionOnGet = {}, Action actionOnRelease = {})
      : _actionOnGet(std::move(actionOnGet)), _actionOnRelease(std::move(actionOnRelease)) {}

  int CountAll() const { return static_cast<int>(_all.size()); }
  int CountInactive() const { return static_cast<int>(_stack.size()); }
  int CountActive() const { return CountAll() - CountInactive(); }

  T& Get() {
    // A new object passes through the stack too, so both cases share the lines below. As each is
    // allocated on its own, lent references stay valid when _all grows.
    if (_stack.empty()) _stack.push_back(_all.emplace_back(std::make_unique<T>()).get());
    T& element = *_stack.back();
    _stack.pop_back();
    if (_actionOnGet) _actionOnGet(element);
    return element;
  }

  void Release(T& element) {
    if (!_stack.empty() && _stack.back() == &element) {
      engine::LogError("Internal error. Trying to destroy object that is already released to pool.");
      return;
    }
    if (_actionOnRelease) _actionOnRelease(element);
    _stack.push_back(&element);
  }

 private:
  std::vector<std::unique_ptr<T>> _all;
  std::vector<T*> _stack;
  Action _actionOnGet;
  Action _actionOnRelease;
};

}  // namespace moonmill::sdk

namespace moonmill {

// Lends empty lists that keep their capacity.
template <class T>
class ListPool {
 public:
  static std::vector<T>& Get() { return _listPool.Get(); }
  static void Release(std::vector<T>& toRelease) { _listPool.Release(toRelease); }

 private:
  // Clearing at release destroys the elements right then, while the vector keeps its capacity.
  static inline sdk::ObjectPool<std::vector<T>> _listPool{{}, [](std::vector<T>& list) { list.clear(); }};
};

}  // namespace moonmill
