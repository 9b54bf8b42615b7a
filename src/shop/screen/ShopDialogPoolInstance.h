#pragma once

#include "core/pools/ObjectPool.h"
#include "core/startup/Singleton.h"

namespace moonmill {

// The shop's sections and cards.
class ShopDialogPoolInstance : public Singleton<ShopDialogPoolInstance> {
 public:
  engine::Ref<ObjectPool> ShopPool;

  void Fields(engine::Archive& archive) override { archive("ShopPool", ShopPool); }
};

}  // namespace moonmill
