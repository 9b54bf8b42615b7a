#pragma once

#include "engine/scene/Actions.h"
#include "engine/scene/Component.h"

namespace engine {

// While enabled, only the interface at and below this object hears the pointer, and `Input` reports nothing.
class ExclusiveInput : public Component {
 public:
  // The back key, which nobody else hears meanwhile.
  Actions OnBack;

  void Fields(Archive& archive) override { archive("OnBack", OnBack); }

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace engine
