/*
 * Integer codes that name a kind of ad; non-skippable and rewarded video share one code, 128.
 */
#pragma once

namespace moonmill {

// The kinds of ad.
struct AdTypes {
  static constexpr int NONE = 0;
  static constexpr int INTERSTITIAL = 3;
  static constexpr int BANNER_BOTTOM = 8;
  static constexpr int BANNER_TOP = 16;
  static constexpr int REWARDED_VIDEO = 128;
  static constexpr int NON_SKIPPABLE_VIDEO = REWARDED_VIDEO;
};

}  // namespace moonmill
