/*
 * Lets a serialized setting draw its value from the loaded configuration while keeping a default
 * to fall back on. `Value` decides between the two and calls the private `LookUp`, which the
 * subclass answers from the current `AConfigData` by tab, id and field. The aliases at the end fix
 * the types a setting can be declared with.
 */
#pragma once

#include "telemetry/gameconfig/AConfigData.h"
#include "telemetry/gameconfig/Duration.h"

namespace moonmill {

// A setting that takes its value from somewhere else when it can, and its default otherwise.
template <class T>
class ADynamicValue {
 public:
  virtual ~ADynamicValue() = default;

  virtual void Fields(engine::Archive& archive) {
    archive("m_defaultValue", _defaultValue);
    archive("m_dynamicId", _dynamicId);
    archive("m_isDynamicValid", _isDynamicValid);
    archive("m_isDynamic", _isDynamic);
  }

  // The default is used in two cases: when the dynamic value is not marked valid, where no lookup
  // takes place, and when the lookup finds nothing.
  T Value() const { return _isDynamicValid ? LookUp().value_or(_defaultValue) : _defaultValue; }
  // Lets a setting stand wherever a `T` is expected. Each conversion goes through `Value`, so it
  // may perform a lookup.
  operator T() const { return Value(); }

 private:
  virtual std::optional<T> LookUp() const = 0;

  T _defaultValue{};
  std::string _dynamicId;
  bool _isDynamicValid = false;
  bool _isDynamic = false;
};

// A setting from the current `AConfigData`. The first value found holds for the run.
template <class T>
class AGameConfigValue : public ADynamicValue<T> {
 public:
  // The base call has to stay, since it carries the default and the flag that `Value` depends on.
  void Fields(engine::Archive& archive) override {
    ADynamicValue<T>::Fields(archive);
    archive("m_tab", _tab);
    archive("m_id", _id);
    archive("m_field", _field);
  }

 private:
  std::optional<T> LookUp() const override {
    // Only a hit is kept. A read before the configuration is loaded gives the default and the next
    // read tries again, but after a hit a newly loaded configuration no longer changes this
    // setting. The type must match the stored one exactly: an `int32_t` field read through
    // `GameConfigLong` throws `std::bad_any_cast` and is not widened.
    if (!_cached) _cached = AConfigData::TryGetValue<T>(_tab, _id, _field);
    return _cached;
  }

  // Together these name one value: tab "shop", id "gems" and field "price" address the same value
  // as the path "shop.gems.price".
  std::string _tab;
  std::string _id;
  std::string _field;
  // Mutable because the lookup happens inside const reads. It is not listed in `Fields`, so the
  // found value is not serialized with the setting.
  mutable std::optional<T> _cached;
};

struct Vector4 {
  float X = 0, Y = 0, Z = 0, W = 0;

  void Fields(engine::Archive& archive) {
    archive("x", X);
    archive("y", Y);
    archive("z", Z);
    archive("w", W);
  }
};

using GameConfigBool = AGameConfigValue<bool>;
using GameConfigInt = AGameConfigValue<int32_t>;
using GameConfigLong = AGameConfigValue<int64_t>;
using GameConfigFloat = AGameConfigValue<float>;
using GameConfigDouble = AGameConfigValue<double>;
using GameConfigString = AGameConfigValue<std::string>;
using GameConfigDuration = AGameConfigValue<Duration>;
using GameConfigVector2 = AGameConfigValue<engine::Vec2>;
using GameConfigVector3 = AGameConfigValue<engine::Vec3>;
using GameConfigVector4 = AGameConfigValue<Vector4>;

using GameConfigBoolList = AGameConfigValue<std::vector<bool>>;
using GameConfigIntList = AGameConfigValue<std::vector<int32_t>>;
using GameConfigLongList = AGameConfigValue<std::vector<int64_t>>;
using GameConfigFloatList = AGameConfigValue<std::vector<float>>;
using GameConfigDoubleList = AGameConfigValue<std::vector<double>>;
using GameConfigStringList = AGameConfigValue<std::vector<std::string>>;
using GameConfigDurationList = AGameConfigValue<std::vector<Duration>>;
using GameConfigVector2List = AGameConfigValue<std::vector<engine::Vec2>>;
using GameConfigVector3List = AGameConfigValue<std::vector<engine::Vec3>>;
using GameConfigVector4List = AGameConfigValue<std::vector<Vector4>>;

}  // namespace moonmill
