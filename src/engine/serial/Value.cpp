/*
 * Holds one value of any kind in a variant and gives checked access to it. The variant's index
 * serves directly as the `Kind`, so the two lists must keep the same order. Accessors for a wrong
 * kind end in `Mismatch`, which throws with a piece of the value as JSON. The changing accessors
 * reuse the constant ones after turning a null into an empty container.
 */
#include "engine/serial/Value.h"

#include <cmath>
#include <utility>

#include "engine/serial/NumberText.h"

namespace engine {

// `Member` contains a `Value` and is complete only after the class, so what creates, copies or
// destroys the variant is defined here.
Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool value) : _data(value) {}
Value::Value(int32_t value) : _data(value) {}
Value::Value(int64_t value) : _data(value) {}
Value::Value(float value) : _data(value) {}
Value::Value(double value) : _data(value) {}
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(Array items) : _data(std::move(items)) {}
Value::Value(Object members) : _data(std::move(members)) {}
Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value::~Value() = default;

// The argument is a separate value before the old data goes, so a value can be assigned one of its
// own items.
Value& Value::operator=(Value other) noexcept {
  _data = std::move(other._data);
  return *this;
}

// The kind counts too: a 32-bit 1 does not equal a 64-bit 1 or 1.0.
bool Value::operator==(const Value& other) const { return _data == other._data; }

void Value::Mismatch(std::string_view expected) const {
  constexpr size_t Shown = 60;
  throw ReadError("expected " + std::string(expected) + " but found " + WriteJson(*this).substr(0, Shown));
}

bool Value::AsBool() const {
  if (!IsBool()) Mismatch("true or false");
  return std::get<bool>(_data);
}

int32_t Value::AsInt32() const {
  const int64_t number = AsInt64();
  if (number < INT32_MIN || number > INT32_MAX) Mismatch("a 32-bit integer");
  return static_cast<int32_t>(number);
}

int64_t Value::AsInt64() const {
  // Integers return here because a double cannot hold all 64-bit ones exactly. It also ends the
  // mutual calls with `AsDouble`, which comes back only for integers.
  if (const auto* number = std::get_if<int32_t>(&_data)) return *number;
  if (const auto* number = std::get_if<int64_t>(&_data)) return *number;
  const double number = AsDouble();
  // 2.0 passes and 2.5 does not. NaN fails the first test and infinity the second, so the cast
  // below never meets a number outside its range.
  if (number != std::trunc(number) || std::abs(number) >= 0x1p63) Mismatch("an integer");
  return static_cast<int64_t>(number);
}

double Value::AsDouble() const {
  if (IsInteger()) return static_cast<double>(AsInt64());
  if (const auto* number = std::get_if<float>(&_data)) return *number;
  if (Type() != Kind::Double) Mismatch("a number");
  return std::get<double>(_data);
}

const std::string& Value::AsText() const {
  if (!IsText()) Mismatch("a text");
  return std::get<std::string>(_data);
}

const Value::Array& Value::Items() const {
  if (!IsArray()) Mismatch("a list");
  return std::get<Array>(_data);
}

const Value::Object& Value::Members() const {
  if (!IsObject()) Mismatch("an object");
  return std::get<Object>(_data);
}

Value::Array& Value::Items() {
  if (IsNull()) _data = Array();
  return const_cast<Array&>(std::as_const(*this).Items());
}

Value::Object& Value::Members() {
  if (IsNull()) _data = Object();
  return const_cast<Object&>(std::as_const(*this).Members());
}

const Value* Value::Find(std::string_view key) const {
  if (!IsObject()) return nullptr;
  for (const Member& member : Members()) {
    if (member.Key == key) return &member.Item;
  }
  return nullptr;
}

Value* Value::Find(std::string_view key) { return const_cast<Value*>(std::as_const(*this).Find(key)); }

const Value& Value::Get(std::string_view key) const {
  // Shared by all callers, so the reference returned for a missing member stays valid.
  static const Value absent;
  const Value* member = Find(key);
  return member ? *member : absent;
}

Value& Value::operator[](std::string_view key) {
  if (Value* member = Find(key)) return *member;
  // Adding may move the other members, so references to them from earlier calls must not be kept.
  // On a scalar or a list, `Members` throws.
  Members().push_back({std::string(key), {}});
  return Members().back().Item;
}

bool Value::Remove(std::string_view key) {
  // The kind is tested first because `Members` would turn a null into an object. Every member with
  // the key goes, while `Find` sees the first only.
  return IsObject() &&
         std::erase_if(Members(), [key](const Member& member) { return member.Key == key; }) > 0;
}

std::string Value::ToText() const {
  switch (Type()) {
    case Kind::Null:
      return "";
    case Kind::Bool:
      return AsBool() ? "True" : "False";
    case Kind::Float:
      // Widening to a double first would show 0.1f as 0.10000000149011612.
      return NumberText(std::get<float>(_data));
    case Kind::Double:
      return NumberText(AsDouble());
    case Kind::Text:
      return AsText();
    default:
      return WriteJson(*this);
  }
}

}  // namespace engine
