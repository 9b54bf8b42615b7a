/*
 * Loads the input as a translation table and formats with whatever Greeting has become.
 */
#include "engine/assets/Assets.h"
#include "engine/ui/Localization.h"
#include "fuzz/BareEngine.h"
#include "fuzz/Require.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using engine::Localization;
  const fuzz::BareEngine engine;
  // A known text, to be found again if the input is refused.
  engine::Assets::Override("texts/Localization.txt", "Key,English\nGreeting,Hello\n");
  const bool taken = Localization::Load(fuzz::AsText(data, size));
  fuzz::Require(taken || Localization::Get("Greeting") == "Hello", "a refused table changes nothing");
  // A downloaded text is also a pattern.
  Localization::Format("Greeting", "Gobbert", -1234.5678, INT64_MIN, 1e308);
  return 0;
}
