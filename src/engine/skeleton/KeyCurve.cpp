/*
 * Reads a curve from a line of text and evaluates it at a time. `Parse` makes sure that there is a
 * key and that times strictly increase, and `At` relies on both.
 */
#include "engine/skeleton/KeyCurve.h"

#include <algorithm>
#include <string>

#include "engine/serial/NumberText.h"
#include "engine/serial/Value.h"
#include "engine/text/Strings.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::optional<Ease>> Approaches[] = {
    {"smooth", Ease::InOutSine}, {"linear", Ease::Linear}, {"in", Ease::InQuad},
    {"out", Ease::OutQuad},      {"back", Ease::OutBack},  {"step", std::nullopt},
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
  Key key;
  // Without a colon the time stays 0, so "1.5" alone is a constant curve.
  if (const size_t colon = text.find(':'); colon != std::string_view::npos) {
    key.Time = KeyNumber(Trim(text.substr(0, colon)));
    text.remove_prefix(colon + 1);
  }
  auto words = SplitNonEmpty(text, " ");
  for (const auto& [name, ease] : Approaches) {
    if (words.empty() || words.back() != name) continue;
    key.Approach = ease;
    words.pop_back();
    break;
  }
  if (words.empty() || words.size() > 2) throw ReadError("a key takes one or two numbers");
  // With a single number, front and back are the same word, so it fills both.
  key.Numbers = {KeyNumber(words.front()), KeyNumber(words.back())};
  return key;
}

Vec2 KeyCurve::At(float time) const {
  // Finds the first key later than `time`, so at a key's exact time that key is already the last
  // one passed.
  const auto next = std::ranges::upper_bound(_keys, time, {}, &Key::Time);
  if (next == _keys.begin()) return next->Numbers;
  const Key& last = *(next - 1);
  if (next == _keys.end() || !next->Approach) return last.Numbers;
  // For "0: 1, 2: 3 linear" at 0.5, a quarter of the span has passed and the result is 1.5. The
  // blend is unclamped so that an ease such as "back" can overshoot.
  return LerpUnclamped(last.Numbers, next->Numbers,
                       Eased(*next->Approach, InverseLerp(last.Time, next->Time, time)));
}

}  // namespace engine
