#pragma once

#include <algorithm>
#include <initializer_list>
#include <stdexcept>
#include <utility>
#include <vector>

namespace engine {

// A small map that keeps its keys in the order in which they came. Adding or removing a key invalidates
// pointers into it.
template <class K, class V>
class OrderedMap {
 public:
  using Entry = std::pair<K, V>;

  OrderedMap() = default;
  OrderedMap(std::initializer_list<Entry> entries) {
    for (const auto& [key, value] : entries) (*this)[key] = value;
  }

  // Null when the key is absent.
  const V* Find(const auto& key) const {
    for (const auto& entry : _entries) {
      if (entry.first == key) return &entry.second;
    }
    return nullptr;
  }
  V* Find(const auto& key) { return const_cast<V*>(std::as_const(*this).Find(key)); }
  bool Contains(const auto& key) const { return Find(key) != nullptr; }
  V GetOr(const auto& key, V fallback = {}) const {
    const V* value = Find(key);
    return value ? *value : fallback;
  }
  const V& At(const auto& key) const {
    if (const V* value = Find(key)) return *value;
    throw std::out_of_range("The map has no such key");
  }
  V& At(const auto& key) { return const_cast<V&>(std::as_const(*this).At(key)); }

  V& operator[](const K& key) {
    if (V* value = Find(key)) return *value;
    return _entries.emplace_back(key, V()).second;
  }
  // False, and nothing changed, when the key is already there.
  bool TryAdd(const K& key, V value) {
    if (Contains(key)) return false;
    _entries.emplace_back(key, std::move(value));
    return true;
  }
  bool Remove(const auto& key) {
    const auto found = std::find_if(begin(), end(), [&](const Entry& entry) { return entry.first == key; });
    if (found == end()) return false;
    _entries.erase(found);
    return true;
  }

  auto begin() { return _entries.begin(); }
  auto end() { return _entries.end(); }
  auto begin() const { return _entries.begin(); }
  auto end() const { return _entries.end(); }
  size_t size() const { return _entries.size(); }
  bool empty() const { return _entries.empty(); }
  void clear() { _entries.clear(); }
  bool operator==(const OrderedMap&) const = default;

 private:
  std::vector<Entry> _entries;
};

}  // namespace engine
