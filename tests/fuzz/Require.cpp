/*
 * Names the broken promise on stderr before aborting, so the crash log explains itself.
 */
#include "fuzz/Require.h"

#include <cstdlib>
#include <iostream>

namespace fuzz {

void Require(bool holds, std::string_view promise) {
  if (holds) return;
  std::cerr << "Broken promise: " << promise << '\n';
  std::abort();
}

}  // namespace fuzz
