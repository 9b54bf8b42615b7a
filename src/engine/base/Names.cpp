/*
 * Turns a compiler's type name into a short readable one, worked out once per type and then
 * cached.
 */
#include "engine/base/Names.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "engine/text/Strings.h"

namespace engine {

const std::string& TypeName(const std::type_info& type) {
  static std::unordered_map<std::type_index, std::string> names;
  std::string& name = names[type];
  if (!name.empty()) return name;

  // The demangler allocates with malloc, hence std::free.
  const std::unique_ptr<char, void (*)(void*)> spelled(
      abi::__cxa_demangle(type.name(), nullptr, nullptr, nullptr), std::free);
  name = Replace(spelled ? spelled.get() : type.name(), "(anonymous namespace)::", "");
  // For "engine::sdk::Lantern" `end` is 6, and erasing 8 characters leaves "sdk::Lantern".
  if (const size_t end = name.find("::"); end != std::string::npos) name.erase(0, end + 2);
  return name = Replace(name, "::", ".");
}

}  // namespace engine
