#pragma once

#include "engine/Kernel.h"

namespace moonmill {

struct LayoutGenerator {
  engine::Vec3 Position;
  // A name in the gameplay pool.
  std::string AssetName;
  int BottleIndex = 0;

  void Fields(engine::Archive& archive) {
    archive("Position", Position);
    archive.Asset<engine::Prefab>("AssetName", AssetName);
    archive("BottleIndex", BottleIndex);
  }
};

struct LayoutBottle {
  engine::Vec3 Position;
  std::string AssetName;
  // The slots of a layout count from 0, each used once.
  int Index = 0;
  // Otherwise it is hidden until the first machine that pours into it is placed.
  bool ShouldAlwaysShow = false;

  void Fields(engine::Archive& archive) {
    archive("Position", Position);
    archive.Asset<engine::Prefab>("AssetName", AssetName);
    archive("Index", Index);
    archive("ShouldAlwaysShow", ShouldAlwaysShow);
  }
};

// Where a level's machines and bottles stand: a file of content/settings/layouts/.
struct LevelLayout {
  // One for each generator of the level, and one more for the teaser.
  std::vector<LayoutGenerator> Generators;
  std::vector<LayoutBottle> Bottles;

  void Fields(engine::Archive& archive) {
    archive("Generators", Generators);
    archive("Bottles", Bottles);
  }

  // An empty record past the last place.
  LayoutGenerator GetGeneratorForIndex(int index) const {
    return index >= 0 && index < std::ssize(Generators) ? Generators[index] : LayoutGenerator();
  }
};

}  // namespace moonmill
