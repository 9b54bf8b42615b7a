#pragma once

#include "core/startup/LoadableSingleton.h"
#include "engine/Kernel.h"

namespace moonmill {

class Drop;

// Hears of every piece that is put into play or taken out of it, and keeps nothing.
class DropsRegistry : public LoadableSingleton<DropsRegistry> {
 public:
  void StartLoading() override { FinishedLoading(true); }

  void AddToDropRegistry(engine::Ref<Drop> /*drop*/) {}
  void RemoveFromDropRegistry(engine::Ref<Drop> /*drop*/) {}
};

}  // namespace moonmill
