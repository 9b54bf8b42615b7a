#pragma once

#include "core/startup/ILoadable.h"
#include "core/startup/Singleton.h"

namespace moonmill {

// A manager that is also a start-up step.
template <class T>
class LoadableSingleton : public Singleton<T, ILoadable> {
 public:
  void StartLoading() override {}
};

}  // namespace moonmill
