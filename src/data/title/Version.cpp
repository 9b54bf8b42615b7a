/*
 * Turns dotted text into numbers that compare from left to right, and yields nothing for text of
 * any other form.
 */
#include "data/title/Version.h"

#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"

namespace moonmill {

std::optional<Version> Version::Parse(std::string_view text) {
  Version version;
  for (const std::string& piece : engine::Split(text, '.')) {
    // The -1 marks a piece that is not a number, so "1.x" and "1.-2" fail by the same test.
    version.Numbers.push_back(engine::ParseInt32(piece).value_or(-1));
    if (version.Numbers.back() < 0) return {};
  }
  if (version.Numbers.size() < 2 || version.Numbers.size() > 4) return {};
  return version;
}

}  // namespace moonmill
