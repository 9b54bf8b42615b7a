/*
 * Keeps a table of factories for each base class and makes objects from the names found in data.
 * The tables are created on first use and shared through `KindsByBase`, so registration must come
 * before any lookup that relies on it.
 */
#include "engine/serial/Types.h"

#include <map>
#include <typeindex>

namespace engine {
namespace {

using KindTable = std::map<std::string, void* (*)(), std::less<>>;

std::map<std::type_index, KindTable>& KindsByBase() {
  static std::map<std::type_index, KindTable> kinds;
  return kinds;
}

std::string_view WithoutAssembly(std::string_view name) { return name.substr(0, name.find(',')); }
std::string_view LastWord(std::string_view name) { return name.substr(name.rfind('.') + 1); }

}  // namespace

Types& Types::All() {
  static Types types;
  return types;
}

void Types::Add(const std::type_info& base, const std::type_info& kind, Factory factory) {
  KindsByBase()[base][TypeName(kind)] = factory;
}

// The factory has already converted the object to the base before it became `void*`, so the caller
// may cast it back to that base only.
void* Types::Make(const std::type_info& base, std::string_view name) const {
  const KindTable& kinds = KindsByBase()[base];
  name = WithoutAssembly(name);
  // "Game.Lantern, Game" is tried as "Game.Lantern" and then as "Lantern", before the looser
  // search below.
  for (const std::string_view spelling : {name, LastWord(name)}) {
    if (const auto found = kinds.find(spelling); found != kinds.end()) return found->second();
  }
  // A class of an inner namespace also answers to its bare name, unless another class has taken that.
  for (const auto& [kind, factory] : kinds) {
    if (LastWord(kind) == LastWord(name)) return factory();
  }
  return nullptr;
}

std::vector<std::string> Types::KindNames(const std::type_info& base) const {
  std::vector<std::string> names;
  for (const auto& [kind, factory] : KindsByBase()[base]) names.push_back(kind);
  return names;
}

bool Types::Names(std::string_view name, const std::type_info& type) {
  return LastWord(WithoutAssembly(name)) == LastWord(TypeName(type));
}

}  // namespace engine
