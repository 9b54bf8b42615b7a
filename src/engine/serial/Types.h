#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Names.h"

namespace engine {

class Component;

// The classes that data may name in "$type". A name may be bare ("Lantern"), dotted ("Game.Lantern") or
// carry an assembly ("Game.Lantern, Game"). Registering a class again changes nothing.
class Types {
 public:
  static Types& All();

  template <class... Kind>
  void Components() {
    Kinds<Component, Kind...>();
  }

  // What a `std::shared_ptr<Base>` may hold. Register a class once for each base that members declare.
  template <class Base, class... Kind>
  void Kinds() {
    (Add(typeid(Base), typeid(Kind), []() -> void* { return static_cast<Base*>(new Kind()); }), ...);
  }

  // Null when no kind of `Base` has that name.
  template <class Base>
  std::unique_ptr<Base> Make(std::string_view name) const {
    return std::unique_ptr<Base>(static_cast<Base*>(Make(typeid(Base), name)));
  }

  // The names of the registered kinds of `Base`, in alphabetical order.
  template <class Base>
  std::vector<std::string> KindNames() const {
    return KindNames(typeid(Base));
  }

  // Whether a name from data, in any of its forms, is that of the class.
  static bool Names(std::string_view name, const std::type_info& type);

 private:
  using Factory = void* (*)();

  void Add(const std::type_info& base, const std::type_info& kind, Factory factory);
  void* Make(const std::type_info& base, std::string_view name) const;
  std::vector<std::string> KindNames(const std::type_info& base) const;
};

}  // namespace engine
