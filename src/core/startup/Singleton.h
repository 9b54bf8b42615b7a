#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// A manager reached through `Instance`: the newest one created, and empty once that is destroyed.
// An override of `OnCreate` calls this one first.
template <class T, class Base = engine::Component>
class Singleton : public Base {
 public:
  static inline engine::Ref<T> Instance;

 protected:
  void OnCreate() override {
    Base::OnCreate();
    Instance = static_cast<T*>(this);
  }
};

}  // namespace moonmill
