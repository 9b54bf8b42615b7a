#pragma once

#include <array>
#include <cstring>
#include <vector>

#include "engine/base/Callback.h"

namespace engine {

// Identifies a member function, so that a subscription or a delayed call can be found again. All zero
// for a lambda.
using MethodKey = std::array<std::byte, 2 * sizeof(void*)>;

template <class Handler>
MethodKey KeyOf(const Handler& handler) {
  MethodKey key{};
  if constexpr (std::is_member_function_pointer_v<Handler>) std::memcpy(key.data(), &handler, sizeof handler);
  return key;
}

// The bookkeeping of an `Event`, which does not depend on its arguments.
class Subscribers {
 public:
  // Takes away the latest subscription of that method by that owner, if there is one.
  template <class Method>
    requires std::is_member_function_pointer_v<Method>
  void Remove(const Owner* owner, Method method) {
    RemoveLast(owner, KeyOf(method));
  }
  // Takes away every subscription of the owner, lambdas included.
  void RemoveAll(const Owner* owner);
  void Clear() { _list.reset(); }
  bool Empty() const;

  // How many subscriptions all events hold between them.
  static int Total();

 protected:
  struct Entry {
    Entry(Life subscriber, MethodKey key);
    Entry(const Entry&) = delete;
    virtual ~Entry();

    Life Subscriber;
    MethodKey Key;
  };
  using List = std::vector<std::shared_ptr<Entry>>;

  void Append(std::shared_ptr<Entry> entry);
  std::shared_ptr<const List> Snapshot() const { return _list; }

 private:
  void RemoveLast(const Owner* owner, MethodKey key);
  List& Edit();

  std::shared_ptr<List> _list;
};

// Calls its subscribers at once, in the order in which they subscribed. Changes made meanwhile count from
// the next raising. A subscription ends with its owner.
template <class... Args>
class Event : public Subscribers {
 public:
  template <class Self, class Handler>
  void Add(Self* owner, Handler handler) {
    const MethodKey key = KeyOf(handler);
    Append(
        std::make_shared<Subscription>(owner->Lifetime(), key, Callback<Args...>(owner, std::move(handler))));
  }

  void Raise(const Args&... args) const {
    const auto snapshot = Snapshot();
    if (!snapshot) return;
    for (const auto& entry : *snapshot) static_cast<Subscription&>(*entry).Handler(args...);
  }

 private:
  struct Subscription : Entry {
    Subscription(Life subscriber, MethodKey key, Callback<Args...> handler)
        : Entry(subscriber, key), Handler(std::move(handler)) {}
    Callback<Args...> Handler;
  };
};

}  // namespace engine
