/*
 * Loads a bonus's parameters and converts them on demand: a value is looked up by key, turned into
 * text and parsed into the caller's field.
 */
#include "ads/bonuses/AdConfiguration.h"

#include "engine/serial/NumberText.h"

namespace moonmill {

void AdConfiguration::Fields(engine::Archive& archive) {
  archive("Id", Id);
  archive("Prob", Prob);
  archive("IsFree", IsFree);
  archive("Data", Data);
}

std::optional<std::string> AdConfiguration::TextOf(const std::string& key) const {
  const engine::Value* value = Data.Find(key);
  return value ? std::optional(value->ToText()) : std::nullopt;
}

// Bonus objects are reused, so with an absent key the previous configuration's number stays in
// force.
void AdConfiguration::Read(const std::string& key, int32_t& field) const {
  if (const auto text = TextOf(key)) field = engine::ParseInt32(*text).value_or(0);
}

void AdConfiguration::Read(const std::string& key, double& field) const {
  if (const auto text = TextOf(key)) field = engine::ParseDouble(*text).value_or(0);
}

}  // namespace moonmill
