#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Data that is not what its reader expected. The message says what and where.
class ReadError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A free value: a scalar, a list, or an object whose members keep their order.
class Value {
 public:
  enum class Kind { Null, Bool, Int32, Int64, Float, Double, Text, Array, Object };
  struct Member;
  using Array = std::vector<Value>;
  using Object = std::vector<Member>;

  Value();
  Value(std::nullptr_t);
  Value(bool value);
  Value(int32_t value);
  Value(int64_t value);
  Value(float value);
  Value(double value);
  Value(const char* text);
  Value(std::string_view text);
  Value(std::string text);
  Value(Array items);
  Value(Object members);
  // Keeps a pointer from turning into a bool.
  Value(const void*) = delete;
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(Value other) noexcept;
  ~Value();

  Kind Type() const { return static_cast<Kind>(_data.index()); }
  bool IsNull() const { return Type() == Kind::Null; }
  bool IsBool() const { return Type() == Kind::Bool; }
  bool IsInteger() const { return Type() == Kind::Int32 || Type() == Kind::Int64; }
  bool IsNumber() const { return IsInteger() || Type() == Kind::Float || Type() == Kind::Double; }
  bool IsText() const { return Type() == Kind::Text; }
  bool IsArray() const { return Type() == Kind::Array; }
  bool IsObject() const { return Type() == Kind::Object; }

  // These throw `ReadError` for another kind. Any number serves as an integer if it is whole and fits.
  bool AsBool() const;
  int32_t AsInt32() const;
  int64_t AsInt64() const;
  double AsDouble() const;
  const std::string& AsText() const;
  const Array& Items() const;
  const Object& Members() const;
  // The changing forms turn a null into an empty list or object first.
  Array& Items();
  Object& Members();

  // Null when this is no object or has no such member.
  const Value* Find(std::string_view key) const;
  Value* Find(std::string_view key);
  // The member, or a null value when there is none.
  const Value& Get(std::string_view key) const;
  // The member, added if need be.
  Value& operator[](std::string_view key);
  bool Remove(std::string_view key);

  // For showing: text as it is, "True", "12.5", nothing for null, JSON for lists and objects.
  std::string ToText() const;

  bool operator==(const Value& other) const;

 private:
  [[noreturn]] void Mismatch(std::string_view expected) const;

  std::variant<std::monostate, bool, int32_t, int64_t, float, double, std::string, Array, Object> _data;
};

struct Value::Member {
  std::string Key;
  Value Item;

  bool operator==(const Member&) const = default;
};

// Whole numbers are read as 64-bit integers and others as doubles. Throws `ReadError`, also for nesting
// deeper than any honest document.
Value ParseJson(std::string_view text);
// One line, unless indented. Numbers read back exactly; those that JSON lacks are written as the texts
// "NaN", "Infinity" and "-Infinity".
std::string WriteJson(const Value& value, bool indented = false);

}  // namespace engine
