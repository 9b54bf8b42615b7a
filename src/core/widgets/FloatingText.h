#pragma once

#include "core/pools/ObjectPool.h"
#include "engine/ui/Label.h"

namespace moonmill {

// A text that rises and changes colour, and then goes back to its pool.
class FloatingText : public engine::Component {
 public:
  engine::Ref<engine::Label> Text;
  float AmountToMove = 0;
  float TimeToMove = 0;
  engine::Color StartingColor;
  engine::Color EndColor;

  void Fields(engine::Archive& archive) override;
  void InitializeFloatingText(std::string_view text, engine::Ref<ObjectPool> pool);

 private:
  void ReturnToPool();

  engine::Ref<ObjectPool> _pool;
};

}  // namespace moonmill
