#pragma once

#include <optional>
#include <tuple>

#include "engine/base/Callback.h"
#include "engine/base/OrderedMap.h"
#include "engine/math/Geometry.h"
#include "engine/serial/Reader.h"
#include "engine/serial/Types.h"

namespace engine {

// How a `T` is read from and written to a `Value`. Codecs.h has the common ones; specialise it for more.
template <class T>
struct Codec;

// A light handle that data gives by name, such as a sprite or a sound.
template <class T>
concept AssetHandle = requires(const T& handle, const std::string& name) {
  { T::AssetKind } -> std::convertible_to<std::string_view>;
  { T::Exists(name) } -> std::same_as<bool>;
  std::string(handle.Name());
  T(name);
};

// Visits the fields of one object. A class lists them once, in `void Fields(Archive&)`, and that list serves
// scene data, configuration, saves and copying. Reading assigns every member that is present and not null.
class Archive {
 public:
  Archive(Reader& reader, const Value& object);
  explicit Archive(const WriteOptions& options) : _options(&options), _written(Value::Object()) {}
  // Looks for one action and binds it to its argument.
  Archive(std::string_view action, const Value& argument) : _source(&argument), _wantedAction(action) {}

  template <class T>
  void operator()(std::string_view name, T& field) {
    if (_options) {
      Put(name, Codec<T>::Write(*_options, field), std::is_arithmetic_v<T> || std::is_enum_v<T>);
    } else if (const Value* member = Enter(name)) {
      Codec<T>::Read(*_reader, *member, field);
      _reader->Leave();
    }
  }

  // A text field that names an asset, so that the content check follows it.
  template <AssetHandle Handle>
  void Asset(std::string_view name, std::string& field) {
    (*this)(name, field);
    if (!_reader || !_reader->Options.CheckAssets || field.empty() || Handle::Exists(field)) return;
    _reader->Enter(name);
    ThrowMissingAsset(Handle::AssetKind, field);
  }

  // Lets scene data call a method of a component, with no argument or one.
  template <class Self, class Result, class... Arg>
  void Action(std::string_view name, Result (Self::*method)(Arg...)) {
    if (name != _wantedAction) return;
    std::tuple<std::decay_t<Arg>...> arguments;
    if constexpr (sizeof...(Arg) > 0) {
      Reader reader({.Strict = true});
      Codec<std::decay_t<Arg>...>::Read(reader, *_source, std::get<0>(arguments));
    }
    _action = [method, arguments](Owner& target) {
      std::apply([&](auto&... argument) { (dynamic_cast<Self&>(target).*method)(argument...); }, arguments);
    };
  }

  bool Reading() const { return _reader != nullptr; }
  bool Writing() const { return _options != nullptr; }

  // Ends a reading: a strict one fails on a member that no field took.
  void RejectUnknownMembers() const;
  Value TakeWritten() { return std::move(_written); }
  std::function<void(Owner&)> TakeAction() { return std::move(_action); }

  [[noreturn]] static void ThrowMissingAsset(std::string_view kind, std::string_view name);

 private:
  const Value* Enter(std::string_view name);
  void Put(std::string_view name, Value value, bool plain);

  Reader* _reader = nullptr;
  const Value* _source = nullptr;
  std::vector<bool> _taken;
  const WriteOptions* _options = nullptr;
  Value _written;
  std::string_view _wantedAction;
  std::function<void(Owner&)> _action;
};

// Throws `ReadError`. Members that the value lacks keep what they had.
template <class T>
void FromValue(const Value& value, T& target, ReadOptions options = {}) {
  Reader reader(options);
  reader.Run([&] { Codec<T>::Read(reader, value, target); });
}

template <class T>
T FromValue(const Value& value, ReadOptions options = {}) {
  T target{};
  FromValue(value, target, options);
  return target;
}

template <class T>
Value ToValue(const T& source, const WriteOptions& options = {}) {
  return Codec<T>::Write(options, source);
}

template <class T>
T FromJson(std::string_view text, ReadOptions options = {}) {
  return FromValue<T>(ParseJson(text), options);
}

template <class T>
std::string ToJson(const T& source, const WriteOptions& options = {}) {
  return WriteJson(ToValue(source, options));
}

// A copy that shares nothing with the original.
template <class T>
T DeepCopy(const T& source) {
  return FromValue<T>(ToValue(source));
}

}  // namespace engine

#include "engine/serial/Codecs.h"
