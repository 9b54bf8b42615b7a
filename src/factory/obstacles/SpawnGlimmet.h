#pragma once

#include "engine/Kernel.h"
#include "factory/machines/Pipe.h"

namespace moonmill {

// A developer's aid that makes a piece in a pipe.
class SpawnGlimmet : public engine::Component {
 public:
  engine::Ref<Pipe> PipeComponent;

  void Fields(engine::Archive& archive) override { archive("PipeComponent", PipeComponent); }

  void DoSpawnGlimmet(Pipe& pipe) { pipe.Spawn("SpawnGlimmet"); }
};

}  // namespace moonmill
