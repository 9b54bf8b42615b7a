#pragma once

#include <any>

#include "engine/base/Static.h"
#include "engine/serial/Archive.h"
#include "engine/text/Strings.h"

namespace moonmill {

// One row of a generated configuration. A subclass's `Fields` lists its own fields, then calls this one's.
class ABaseConfigClass {
 public:
  virtual ~ABaseConfigClass() = default;

  std::string Id;

  virtual void Fields(engine::Archive& archive) {
    archive("id", Id);
    if (archive.Reading()) OnAfterDeserialize();
  }

  // Null when there is no such field.
  const std::any* Find(const std::string& field) const { return Dict.Find(field); }
  // Throws `std::bad_any_cast` for a field of another type.
  template <class T>
  std::optional<T> TryGetValue(const std::string& field) const {
    const std::any* value = Find(field);
    return value ? std::optional(std::any_cast<T>(*value)) : std::nullopt;
  }

 protected:
  // Fills `Dict`.
  virtual void OnAfterDeserialize() = 0;

  engine::OrderedMap<std::string, std::any> Dict;
};

// The root of a generated configuration. The one read last is the current one.
class AConfigData {
 public:
  virtual ~AConfigData() = default;

  std::string Variant;

  virtual void Fields(engine::Archive& archive) { archive("variant", Variant); }

  // Throws `engine::ReadError`, and the current configuration then stays.
  template <class T>
  static std::shared_ptr<T> Read(const std::string& json) {
    const auto config = std::make_shared<T>(engine::FromJson<T>(json));
    *_current = config;
    return config;
  }

  template <class T>
  static std::optional<T> TryGetValue(const std::string& tab, const std::string& id,
                                      const std::string& field) {
    const std::any* value = *_current ? (*_current)->InternalTryGetValue(tab, id, field) : nullptr;
    return value ? std::optional(std::any_cast<T>(*value)) : std::nullopt;
  }
  // By "tab.id.field".
  template <class T>
  static std::optional<T> TryGetValue(const std::string& fullPath) {
    const std::vector<std::string> steps = engine::Split(fullPath, '.');
    return steps.size() == 3 ? TryGetValue<T>(steps[0], steps[1], steps[2]) : std::nullopt;
  }

 protected:
  virtual const std::any* InternalTryGetValue(const std::string& tab, const std::string& id,
                                              const std::string& field) const = 0;

 private:
  static inline engine::Static<std::shared_ptr<AConfigData>> _current;
};

}  // namespace moonmill
