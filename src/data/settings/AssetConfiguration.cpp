/*
 * Ties the asset bucket and sprite path settings to their archive names; the strings and lists
 * pass through unchecked, so an empty value is not reported here.
 */
#include "data/settings/AssetConfiguration.h"

namespace moonmill {

void AssetBucketConfiguration::Fields(engine::Archive& archive) {
  archive("BucketRegion", BucketRegion);
  archive("BucketName", BucketName);
  archive("AccessKeyId", AccessKeyId);
  archive("SecretKey", SecretKey);
  archive("Path", Path);
}

void SpriteCompressionConfiguration::Fields(engine::Archive& archive) {
  archive("SpritesRelativePaths", SpritesRelativePaths);
  archive("AtlasRelativePaths", AtlasRelativePaths);
}

}  // namespace moonmill
