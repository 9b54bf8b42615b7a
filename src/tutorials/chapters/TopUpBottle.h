#pragma once

#include "factory/bottles/BottleManager.h"
#include "factory/bottles/BottleManagerSingleton.h"
#include "factory/generators/GlimmetGeneratorManager.h"

namespace moonmill {

inline BottleManager& MainBottle() { return *BottleManagerSingleton::Instance->bottleManager; }

// Pours in up to so many pieces, half from each of the first two machines.
inline void TopUpBottle(int pieces) {
  if (pieces <= 0) return;
  for (const auto& [generator, price] : {std::pair{"generator_1", 2}, std::pair{"generator_2", 6}}) {
    const std::string drop = GlimmetGeneratorManager::Current()->GetDropForGenerator(generator);
    MainBottle().AddGlimmetToBottle(drop, pieces / 2, price, "Tutorial_02_Tap");
  }
}

}  // namespace moonmill
