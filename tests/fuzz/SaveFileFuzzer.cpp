/*
 * Replaces the good save with the input, so progress cannot be required, only that unreadable
 * bytes survive in player.damaged-1.
 */
#include "fuzz/Trial.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::Trial trial;
  trial.Write("player", fuzz::AsText(data, size));
  fuzz::Require(trial.Start(), "the game starts on any save file");
  if (trial.Logged("The save file 'player' is unreadable")) {
    fuzz::Require(trial.Read("player.damaged-1") == fuzz::AsText(data, size), "an unreadable save is kept");
  }
  trial.Play();
  return 0;
}
