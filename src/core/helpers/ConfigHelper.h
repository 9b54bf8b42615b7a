#pragma once

#include "core/helpers/JsonHelper.h"

namespace moonmill {

class ConfigHelper {
 public:
  // The configuration document under that key; nothing when it is missing or unreadable. Callers that follow
  // limited-time events map the key first.
  template <class T>
  static std::optional<T> LoadConfig(const std::string& name) {
    return JsonHelper::DesarializeObject<T>(TextOf(name));
  }

 private:
  static std::string TextOf(const std::string& name);
};

}  // namespace moonmill
