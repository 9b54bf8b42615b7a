#pragma once

#include <map>
#include <string>
#include <vector>

#include "core/pools/ObjectPool.h"
#include "core/startup/Singleton.h"
#include "engine/base/Names.h"
#include "shell/pointers/PointerIndicator.h"

namespace moonmill {

// Lends screen-edge pointers from the interface pool, and moves them late in every frame.
class PointerIndicatorsManager : public Singleton<PointerIndicatorsManager> {
 public:
  // Pixels from the left and right edges.
  int SidesOffset = 0;
  // The highest and the lowest place of a pointer.
  engine::Ref<engine::SceneObject> TopOffset;
  engine::Ref<engine::SceneObject> BottomOffset;

  void Fields(engine::Archive& archive) override;

  // Takes the pooled prefab that is named after the class; empty, with a report, on failure. The caller
  // initialises the pointer.
  template <class T>
  engine::Ref<T> AddPointer() {
    const auto object = TakeFromPool(engine::TypeName(typeid(T)));
    if (!object) return {};
    const engine::Ref<T> pointer = object->template Get<T>();
    return Register(object, pointer) ? pointer : engine::Ref<T>();
  }
  void DisposePointer(int id);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void OnLateUpdate() override;

  void Initialize();
  engine::Ref<engine::SceneObject> TakeFromPool(const std::string& typeName);
  bool Register(engine::Ref<engine::SceneObject> object, engine::Ref<PointerIndicator> pointer);

  engine::Ref<ObjectPool> _pool;
  bool _loaded = false;
  std::vector<int> _cachedPointersIds;
  std::map<int, engine::Ref<PointerIndicator>> _pointerIndicatorsById;
};

}  // namespace moonmill
