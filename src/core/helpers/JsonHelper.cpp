/*
 * Wraps lists and parses text for the typed templates in the header.
 */
#include "core/helpers/JsonHelper.h"

#include "core/helpers/LogHelper.h"
#include "engine/text/Strings.h"

namespace moonmill {

// A bare list [1,2] becomes the "items" field of an object, which `Wrapper` can read.
std::string JsonHelper::WrapJsonList(std::string_view json) {
  return "{ \"items\": " + std::string(json) + "}";
}

void JsonHelper::TryRead(std::string_view json, const std::function<void(const engine::Value&)>& read) {
  if (json.find_first_not_of(" \t\r\n") == std::string_view::npos) return;
  try {
    const engine::Value value = engine::ParseJson(json);
    // Called inside the try block, so a failed conversion is logged like a syntax error.
    if (!value.IsNull()) read(value);
  } catch (const std::exception& error) {
    LogHelper::LogError(engine::Format("Error '{0}' while deserializing Json '{1}'", error.what(), json));
  }
}

}  // namespace moonmill
