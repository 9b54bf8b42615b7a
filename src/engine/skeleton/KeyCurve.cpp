#include "engine/skeleton/KeyCurve.h"

#include <algorithm>
#include <string>

#include "engine/serial/NumberText.h"
#include "engine/serial/Value.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

struct NamedApproach {
  std::string_view Name;
  float (*Shape)(float);
};

// The first is the default.
constexpr NamedApproach Approaches[] = {
    {"smooth", [](float t) { return (1 - std::cos(t * Pi)) / 2; }},
    {"linear", [](float t) { return t; }},
    {"in", [](float t) { return t * t; }},
    {"out", [](float t) { return t * (2 - t); }},
    {"back", [](float t) { return 1 + (t - 1) * (t - 1) * (2.7f * t - 1); }},
    {"step", [](float) { return 0.0f; }},
};

float KeyNumber(std::string_view word) {
  const auto number = ParseFloat(word);
  if (!number || !std::isfinite(*number)) throw ReadError("\"" + std::string(word) + "\" is not a number");
  return *number;
}

}  // namespace

KeyCurve KeyCurve::Parse(std::string_view text) {
  KeyCurve curve;
  for (const auto& part : Split(text, ',')) {
    const Key key = ParseKey(part);
    if (!curve._keys.empty() && key.Time <= curve._keys.back().Time) throw ReadError("keys out of order");
    curve._keys.push_back(key);
  }
  if (curve._keys.empty()) throw ReadError("no keys");
  return curve;
}

KeyCurve::Key KeyCurve::ParseKey(std::string_view text) {
  Key key{.Approach = Approaches[0].Shape};
  if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
    key.Time = KeyNumber(Trim(text.substr(0, colon)));
    text.remove_prefix(colon + 1);
  }
  auto words = SplitNonEmpty(text, " ");
  for (const NamedApproach& approach : Approaches) {
    if (words.empty() || words.back() != approach.Name) continue;
    key.Approach = approach.Shape;
    words.pop_back();
    break;
  }
  if (words.empty() || words.size() > 2) throw ReadError("a key takes one or two numbers");
  key.Numbers = {KeyNumber(words.front()), KeyNumber(words.back())};
  return key;
}

Vec2 KeyCurve::At(float time) const {
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
  if (next == _keys.begin()) return next->Numbers;
  const Key& last = *(next - 1);
  if (next == _keys.end()) return last.Numbers;
  return LerpUnclamped(last.Numbers, next->Numbers, next->Approach(InverseLerp(last.Time, next->Time, time)));
}

}  // namespace engine
