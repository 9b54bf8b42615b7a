/*
 * Starts and plays the game with the input as its preferences, while the good save must survive.
 */
#include "fuzz/Trial.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Trial trial;
  trial.Write("preferences.json", fuzz::AsText(data, size));
  fuzz::Require(trial.Start(), "the game starts on any preferences");
  trial.RequireProgressKept();
  trial.Play();
  return 0;
}
