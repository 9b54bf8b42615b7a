#pragma once

#include "core/configuration/BaseConfiguration.h"

namespace moonmill {

// Where downloadable assets are published.
struct AssetBucketConfiguration : BaseConfiguration {
  std::string BucketRegion;
  std::string BucketName;
  std::string AccessKeyId;
  std::string SecretKey;
  std::string Path;

  void Fields(engine::Archive& archive);
};

struct SpriteCompressionConfiguration : BaseConfiguration {
  std::vector<std::string> SpritesRelativePaths;
  std::vector<std::string> AtlasRelativePaths;

  void Fields(engine::Archive& archive);
  // Pictures are packed by the content build, so the running game has nothing to do.
  void CompressImages() const {}
};

}  // namespace moonmill
