/*
 * Turns JSON text into a `Value` and a `Value` back into text. For reading, the library's parser
 * sends events to `ValueBuilder`, which fills the result in place and keeps a stack of the
 * containers still open. For writing, `JsonWriter` walks the value recursively and appends to one
 * string. Malformed or too deeply nested text ends in a `ReadError`.
 */
#include <fmt/format.h>

#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/serial/Value.h"

namespace engine {
namespace {

// Counts open containers: 96 may be open at once and the next one throws. This also bounds the
// recursion of `JsonWriter` over parsed data.
constexpr size_t DeepestNesting = 96;

// Builds a `Value` from the parser's events; the method names are the parser's.
class ValueBuilder {
 public:
  Value Result;

  bool null() { return Add({}); }
  bool boolean(bool value) { return Add(value); }
  bool number_integer(int64_t value) { return Add(value); }
  bool number_unsigned(uint64_t value) {
    // The parser reports integers without a minus sign here. 9223372036854775807 still fits, and
    // one more is kept as a double, which may round.
    return value <= INT64_MAX ? Add(static_cast<int64_t>(value)) : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) { return Add(value); }
  bool string(std::string& text) { return Add(std::move(text)); }
  bool binary(nlohmann::json::binary_t&) { return false; }
  bool start_object(size_t) { return Open(Value::Object()); }
  bool start_array(size_t) { return Open(Value::Array()); }
  bool end_object() { return Close(); }
  bool end_array() { return Close(); }
  bool key(std::string& name) {
    // Held until the value arrives. An inner object may overwrite it, as the outer key was used
    // when that object was opened.
    _key = std::move(name);
    return true;
  }
  bool parse_error(size_t, const std::string&, const std::exception& error) {
    const std::string_view message = error.what();
    // The library puts a tag such as "[json.exception.parse_error.101] " before its message, and
    // only the words after it are kept.
    throw ReadError(std::string(message.substr(message.find("] ") + 2)));
  }

 private:
  // Gives the place for the next value: the result itself, a new item at the end of the open
  // array, or the member named by `_key`.
  Value& Next() {
    if (_open.empty()) return Result;
    return _open.back()->IsArray() ? _open.back()->Items().emplace_back() : (*_open.back())[_key];
  }
  bool Add(Value value) {
    Next() = std::move(value);
    return true;
  }
  bool Open(Value container) {
    if (_open.size() == DeepestNesting) throw ReadError("the document is nested too deeply");
    // The pointer stays good because a parent gets no further element until this container is
    // closed and its pointer removed.
    _open.push_back(&(Next() = std::move(container)));
    return true;
  }
  bool Close() {
    _open.pop_back();
    return true;
  }

  std::vector<Value*> _open;
  std::string _key;
};

class JsonWriter {
 public:
  explicit JsonWriter(bool indented) : _indented(indented) {}

  std::string Text;

  void Write(const Value& value) {
    switch (value.Type()) {
      case Value::Kind::Null:
        Text += "null";
        return;
      case Value::Kind::Bool:
        Text += value.AsBool() ? "true" : "false";
        return;
      case Value::Kind::Int32:
      case Value::Kind::Int64:
        Text += std::to_string(value.AsInt64());
        return;
      case Value::Kind::Float:
        // Narrowed so that the digits are the shortest for a float: 0.1f gives 0.1 and not
        // 0.10000000149011612.
        return WriteReal(static_cast<float>(value.AsDouble()));
      case Value::Kind::Double:
        return WriteReal(value.AsDouble());
      case Value::Kind::Text:
        return WriteText(value.AsText());
      case Value::Kind::Array:
        return WriteAll('[', value.Items(), ']');
      case Value::Kind::Object:
        return WriteAll('{', value.Members(), '}');
    }
  }

 private:
  void Write(const Value::Member& member) {
    WriteText(member.Key);
    Text += _indented ? ": " : ":";
    Write(member.Item);
  }

  void WriteText(const std::string& text) {
    // Bytes that are not valid UTF-8 are replaced; by default the library would throw.
    Text += nlohmann::json(text).dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  }

  void WriteReal(std::floating_point auto number) {
    // JSON has no numbers for these, so they are written as text.
    if (std::isnan(number)) return WriteText("NaN");
    if (std::isinf(number)) return WriteText(number > 0 ? "Infinity" : "-Infinity");
    const std::string digits = fmt::format("{}", number);
    // A whole number gets ".0", so that 3.0 is read back as a real number and not as an integer. A
    // form such as 1e+20 is already clear.
    Text += digits.find_first_of(".e") == std::string::npos ? digits + ".0" : digits;
  }

  void WriteAll(char open, const auto& elements, char close) {
    Text += open;
    ++_depth;
    for (const auto& element : elements) {
      // The first element is known by its address, so the elements must lie in one contiguous
      // block.
      if (&element != elements.data()) Text += ',';
      BreakLine();
      Write(element);
    }
    --_depth;
    // An empty container stays on one line, as [] or {}.
    if (!elements.empty()) BreakLine();
    Text += close;
  }

  void BreakLine() {
    if (_indented) Text.append("\n").append(2 * _depth, ' ');
  }

  bool _indented;
  size_t _depth = 0;
};

}  // namespace

Value ParseJson(std::string_view text) {
  ValueBuilder builder;
  // The result needs no test, since `parse_error` throws instead of returning false.
  nlohmann::json::sax_parse(text, &builder);
  return std::move(builder.Result);
}

std::string WriteJson(const Value& value, bool indented) {
  JsonWriter writer(indented);
  writer.Write(value);
  return std::move(writer.Text);
}

}  // namespace engine
