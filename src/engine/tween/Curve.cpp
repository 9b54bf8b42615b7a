/*
 * Evaluates keyed curves, and reads and writes them as arrays of keys. Evaluation finds the keys
 * around a time by binary search, which works only on keys in order of time, so reading refuses
 * data that breaks that order.
 */
#include "engine/tween/Curve.h"

namespace engine {

float Curve::Evaluate(float time) const {
  if (Empty()) return 0;
  // The first key strictly after `time`, so where two keys share a time the later one counts from
  // that time on.
  const auto next = std::ranges::upper_bound(Keys, time, {}, &Key::Time);
  if (next == Keys.begin()) return next->Value;
  const Key& last = *(next - 1);
  if (next == Keys.end()) return last.Value;
  return LerpUnclamped(last.Value, next->Value,
                       Eased(next->Arrival, InverseLerp(last.Time, next->Time, time)));
}

void Codec<Curve>::Read(Reader& reader, const Value& value, Curve& field) {
  field.Keys.clear();
  for (const Value& item : value.Items()) {
    const Value::Array& parts = item.Items();
    if (parts.size() != 2 && parts.size() != 3)
      throw ReadError("a key is [time, value] or [time, value, ease]");
    Curve::Key key;
    Codec<float>::Read(reader, parts[0], key.Time);
    Codec<float>::Read(reader, parts[1], key.Value);
    if (parts.size() == 3) Codec<Ease>::Read(reader, parts[2], key.Arrival);
    // For the first key `EndTime` is still 0, which refuses negative times. Equal times pass and
    // make a jump.
    if (key.Time < field.EndTime()) throw ReadError("keys must be in order of time, from 0 on");
    field.Keys.push_back(key);
  }
}

Value Codec<Curve>::Write(const WriteOptions&, const Curve& field) {
  Value::Array keys;
  for (const Curve::Key& key : field.Keys) {
    keys.emplace_back(Value::Array{key.Time, key.Value, EnumName(key.Arrival)});
  }
  return keys;
}

}  // namespace engine
