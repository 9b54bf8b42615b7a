#pragma once

#include "engine/serial/Archive.h"
#include "telemetry/module/AnalyticsTypes.h"

namespace moonmill {

// A tracker's user properties, kept in the preferences.
class AUserData {
 public:
  virtual ~AUserData() = default;

  std::string PlayerPrefsKey;

  virtual void Fields(engine::Archive& archive) { archive("playerPrefsKey", PlayerPrefsKey); }
  // Fills a new record.
  virtual void InitializeUserData() {}
  // A stored record that is not valid is replaced.
  virtual bool IsValid() const { return true; }
  virtual void Populate(AnalyticsParameters& properties) const = 0;
  virtual std::string ToString() const { return engine::ToJson(*this); }

  // Reaches storage with the preferences' next flush.
  void Save() const;

 protected:
  // Each property belongs to one tracker, so a key that is already there throws.
  static void Add(AnalyticsParameters& properties, const std::string& key, engine::Value value);
};

class EmptyUserData : public AUserData {
 public:
  void Populate(AnalyticsParameters&) const override {}
};

// The base for another module's record, which needs no set-up and is always valid.
class AModuleAnalyticsUserData : public AUserData {};

class UserDataLoader {
 public:
  template <class T>
  static T Load(const std::string& playerPrefsKey) {
    T stored;
    return TryRead(playerPrefsKey, stored) ? stored : CreateNew<T>(playerPrefsKey);
  }

  template <class T>
  static T CreateNew(const std::string& playerPrefsKey) {
    T record;
    record.InitializeUserData();
    record.PlayerPrefsKey = playerPrefsKey;
    record.Save();
    return record;
  }

 private:
  static bool TryRead(const std::string& playerPrefsKey, AUserData& record);
};

}  // namespace moonmill
