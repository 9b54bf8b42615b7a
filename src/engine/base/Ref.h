#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <source_location>
#include <type_traits>

namespace engine {

// Tells whether one particular `Owner` still exists, and is safe to ask for ever.
class Life {
 public:
  Life() = default;
  bool Alive() const { return _cell && *_cell == _generation; }
  bool operator==(const Life&) const = default;

 private:
  friend class Owner;
  uint32_t* _cell = nullptr;
  uint32_t _generation = 0;
};

// Anything that can be held by a `Ref` and that subscriptions, callbacks and replies can end with.
// A copy is a new owner.
class Owner {
 public:
  Owner();
  Owner(const Owner&) : Owner() {}
  Owner& operator=(const Owner&) { return *this; }  // NOLINT(bugprone-unhandled-self-assignment)
  virtual ~Owner() { Expire(); }

  Life Lifetime() const { return _life; }

 protected:
  // Empties every `Ref` to this owner ahead of its destructor.
  void Expire();

 private:
  Life _life;
};

[[noreturn]] void ThrowEmptyRef(const char* where);

// Points at something that the scene, or anyone else, owns. Reads as empty once the target is destroyed;
// using an empty one throws. `T` may be incomplete where the `Ref` is only stored.
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : _target(target), _life(target ? target->Lifetime() : Life()) {}
  Ref(T& target) : Ref(&target) {}
  // For a `T` that is an interface of an owner, not an owner itself.
  Ref(T* target, Life life) : _target(target), _life(life) {}
  template <class Derived>
    requires(!std::same_as<Derived, T> && std::convertible_to<Derived*, T*>)
  Ref(const Ref<Derived>& other) : _target(other.Pointer()), _life(other.Lifetime()) {}

  T* Pointer() const { return _life.Alive() ? _target : nullptr; }
  operator T*() const { return Pointer(); }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!Pointer()) ThrowEmptyRef(std::source_location::current().function_name());
    return _target;
  }

  // The same target as another type; empty when it is not one.
  template <class Other>
  Ref<Other> As() const {
    return {dynamic_cast<Other*>(Pointer()), _life};
  }
  Life Lifetime() const { return _life; }

 private:
  T* _target = nullptr;
  Life _life;
};

}  // namespace engine
