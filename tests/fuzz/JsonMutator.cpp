// Changing bytes at random nearly always breaks the syntax, and the input gets no further than the parser.
// This mutator mostly changes values instead, those of documents stored inside texts included.

#include <algorithm>
#include <optional>

#include "engine/math/Random.h"
#include "engine/serial/Value.h"
#include "fuzz/Require.h"

// libFuzzer's own byte mutator, used when the input isn't a document and now and then when it is.
extern "C" size_t LLVMFuzzerMutate(uint8_t* data, size_t size, size_t maxSize);

namespace {

using engine::Random;
using engine::Value;

const Value::Array Numbers{0, 1, -1, 2, 7, 99, -1000, 1'000'000, INT32_MAX, INT32_MIN};
const Value::Array WideNumbers{INT64_MAX, INT64_MIN, 1e-30, 0.5, 1e30, 1e308, -1e308, "NaN", "Infinity"};
const Value::Array Texts{"",   "x",  "0",    "-1",        "2147483647",          "1e39", "NaN", "null",
                         "[]", "{}", "../x", "{9}<size=", std::string(5000, '[')};
// Null stands twice so that it is drawn twice as often.
const Value::Array Misfits{
    nullptr, nullptr, true, "x", 1, Value::Array(), Value::Object(), Value::Array{Value()}};

// The list must not be empty; the upper bound of Range is excluded.
template <class List>
auto& Pick(List& list, Random& chance) {
  return list[chance.Range(0, static_cast<int>(list.size()))];
}

// A lone number or text isn't a document, so a text such as "12" is treated as plain text.
std::optional<Value> Document(std::string_view text) {
  try {
    Value value = engine::ParseJson(text);
    if (value.IsObject() || value.IsArray()) return value;
  } catch (const engine::ReadError&) {
  }
  return std::nullopt;
}

// The root comes first, so the list is never empty. The pointers lead into the tree and hold only
// until a container among them changes.
void Collect(Value& value, std::vector<Value*>& all) {
  all.push_back(&value);
  if (value.IsArray()) {
    for (Value& item : value.Items()) Collect(item, all);
  } else if (value.IsObject()) {
    for (auto& member : value.Members()) Collect(member.Item, all);
  }
}

template <class List>
void DropOrRepeat(List& list, Random& chance) {
  if (list.empty()) return;
  const auto at = list.begin() + chance.Range(0, static_cast<int>(list.size()));
  chance.Range(0, 3) == 0 ? list.insert(at, typename List::value_type(*at)) : list.erase(at);
}

// Overflows mostly need several large numbers to meet.
void Flood(Value& root, const Value& number) {
  std::vector<Value*> all;
  Collect(root, all);
  for (Value* value : all) {
    // Only numbers are replaced, and they hold no children, so the other pointers stay good.
    if (value->IsNumber()) *value = number;
  }
}

void Mutate(Value& root, Random& chance) {
  std::vector<Value*> all;
  Collect(root, all);
  Value& value = *Pick(all, chance);
  if (chance.Range(0, 12) == 0) {
    value = Pick(Misfits, chance);
  } else if (value.IsNumber()) {
    // Fractions and numbers above 1e9 always get a wide value, other whole numbers one time in
    // eight.
    value =
        Pick(!value.IsInteger() || value.AsDouble() > 1e9 || chance.Range(0, 8) == 0 ? WideNumbers : Numbers,
             chance);
  } else if (value.IsBool()) {
    value = !value.AsBool();
  } else if ((value.IsArray() || value.IsObject()) && chance.Range(0, 3) == 0) {
    Flood(value, Pick(Numbers, chance));
  } else if (value.IsArray()) {
    DropOrRepeat(value.Items(), chance);
  } else if (value.IsObject()) {
    DropOrRepeat(value.Members(), chance);
  } else if (auto inner = value.IsText() ? Document(value.AsText()) : std::nullopt) {
    // The text holds a document of its own: it gets one to three changes and is written back as
    // text.
    for (int left = chance.Range(1, 4); left > 0; --left) Mutate(*inner, chance);
    value = engine::WriteJson(*inner);
  } else {
    // Plain texts and nulls end up here. A text from elsewhere in the document may be a valid name
    // in the wrong place.
    const Value& other = *Pick(all, chance);
    value = other.IsText() ? other : Pick(Texts, chance);
  }
}

}  // namespace

// An input of 3000 bytes gets 1 to 11 changes, and no input more than 13, not counting those
// nested in texts.
extern "C" size_t LLVMFuzzerCustomMutator(uint8_t* data, size_t size, size_t maxSize, unsigned seed) {
  Random chance(seed);
  std::optional<Value> document = Document(fuzz::AsText(data, size));
  if (!document || chance.Range(0, 20) == 0) return LLVMFuzzerMutate(data, size, maxSize);
  // Each run starts the whole game, so it had better try several values at once.
  for (int left = chance.Range(1, 2 + std::min(static_cast<int>(size / 300), 12)); left > 0; --left)
    Mutate(*document, chance);
  const std::string text = engine::WriteJson(*document);
  // Nothing has been written to data yet, so a result that is too long leaves the input as it was.
  if (text.size() > maxSize) return size;
  std::ranges::copy(text, data);
  return text.size();
}
