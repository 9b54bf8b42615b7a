#pragma once

#include "core/pools/ObjectPool.h"
#include "core/startup/Singleton.h"

namespace moonmill {

// Interface pieces on the screen's canvases.
class UIPoolInstance : public Singleton<UIPoolInstance> {
 public:
  engine::Ref<ObjectPool> UIPool;

  void Fields(engine::Archive& archive) override { archive("UIPool", UIPool); }
};

// Objects of the world.
class GameplayPoolInstance : public Singleton<GameplayPoolInstance> {
 public:
  engine::Ref<ObjectPool> GameplayPool;

  void Fields(engine::Archive& archive) override { archive("GameplayPool", GameplayPool); }
};

// Interface pieces that stand in the world.
class GameplayUIPoolInstance : public Singleton<GameplayUIPoolInstance> {
 public:
  engine::Ref<ObjectPool> GameplayUIPool;

  void Fields(engine::Archive& archive) override { archive("GameplayUIPool", GameplayUIPool); }
};

}  // namespace moonmill
