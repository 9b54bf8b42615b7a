#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

struct Rig;

// Names a rig in content/skeletons/. Empty by default; `LoadAsset<SkeletonData>(key)` gives one by key.
class SkeletonData {
 public:
  static constexpr std::string_view AssetKind = "skeleton";
  static bool Exists(const std::string& key);

  SkeletonData() = default;
  explicit SkeletonData(std::string key) : _key(std::move(key)) {}

  const std::string& Name() const { return _key; }
  explicit operator bool() const { return !_key.empty(); }
  bool operator==(const SkeletonData&) const = default;

  // Read once a run; an empty handle gives a rig without bones. Throws `ReadError` for a missing or faulty
  // file.
  std::shared_ptr<const Rig> Load() const;
  // For the content check: a faulty file, and sprites that do not exist.
  void Check(std::vector<std::string>& problems) const;

 private:
  std::string _key;
};

}  // namespace engine
