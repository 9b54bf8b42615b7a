#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// A map with two keys. Reading a first key makes its inner map.
template <class K1, class K2, class V>
class MultiKeyDictionary {
 public:
  engine::OrderedMap<K2, V>& operator[](const K1& key) { return _maps[key]; }

  bool ContainsKey(const K1& k1, const K2& k2) const {
    const auto* inner = _maps.Find(k1);
    return inner && inner->Contains(k2);
  }

 private:
  engine::OrderedMap<K1, engine::OrderedMap<K2, V>> _maps;
};

}  // namespace moonmill
