#pragma once

#include "engine/serial/Archive.h"

namespace moonmill {

// JSON with the game's shared settings. Text that cannot be read gives one error line and nothing.
class JsonHelper {
 public:
  static constexpr engine::WriteOptions Settings{.SkipDefaults = true, .TypeNames = true};

  // Blank text and "null" give nothing, without an error.
  template <class T>
  static std::optional<T> DesarializeObject(std::string_view json) {
    std::optional<T> result;
    TryRead(json, [&](const engine::Value& value) { result = engine::FromValue<T>(value); });
    return result;
  }

  template <class T>
  static std::optional<std::vector<T>> DeserializeObjectList(std::string_view json) {
    auto wrapper = DesarializeObject<Wrapper<T>>(WrapJsonList(json));
    return wrapper ? std::move(wrapper->items) : std::nullopt;
  }

  // Without the settings, nulls and defaults are written and "$type" is not.
  template <class T>
  static std::string SerializeObject(const T& obj, bool useSettings = true) {
    return engine::ToJson(obj, useSettings ? Settings : Plain);
  }
  template <class T>
  static std::string SerializeObject(const T& obj, const engine::WriteOptions& customSettings) {
    return engine::ToJson(obj, customSettings);
  }

  // Both write {"items": [...]}.
  template <class T>
  static std::string SerializeObjectList(const std::vector<T>& objs) {
    return engine::ToJson(Wrapper<T>{objs}, Plain);
  }
  template <class T, size_t Count>
  static std::string SerializeObjectArray(const std::array<T, Count>& objs) {
    return SerializeObjectList(std::vector<T>(objs.begin(), objs.end()));
  }

 private:
  static constexpr engine::WriteOptions Plain{.SkipDefaults = false, .TypeNames = false};

  template <class T>
  struct Wrapper {
    std::optional<std::vector<T>> items;

    void Fields(engine::Archive& archive) { archive("items", items); }
  };

  static std::string WrapJsonList(std::string_view json);
  static void TryRead(std::string_view json, const std::function<void(const engine::Value&)>& read);
};

}  // namespace moonmill
