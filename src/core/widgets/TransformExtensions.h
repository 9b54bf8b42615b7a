/*
 * Names the anchor and pivot presets and declares static helpers that apply them, or a scale, to a
 * scene object.
 */
#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// clang-format off
enum class AnchorPresets {
  // The order matters: each value is an index into the PresetAnchors table, so a new preset needs
  // its row at the same place there.
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottomCenter, BottomRight,
  VerticalStretchLeft, VerticalStretchRight, VerticalStretchCenter,
  HorStretchTop, HorStretchMiddle, HorStretchBottom,
  StretchAll,
};

enum class PivotPresets {
  // These must keep the values of the first nine AnchorPresets, whose table rows they share.
  TopLeft, TopCenter, TopRight,
  MiddleLeft, MiddleCenter, MiddleRight,
  BottomLeft, BottomCenter, BottomRight,
};
// clang-format on

class TransformExtension {
 public:
  static bool SetScaleToZero(engine::Ref<engine::SceneObject> source, bool debugWarning = true);
  static bool SetScaleToOne(engine::Ref<engine::SceneObject> source, bool debugWarning = true);
  static bool SetScaleTo(engine::Ref<engine::SceneObject> source, engine::Vec3 scaleValue,
                         bool debugWarning = true);
};

// A value that is no preset leaves the anchors, or the pivot, as they are.
class RectTransformExtension {
 public:
  static void SetAnchor(engine::Ref<engine::SceneObject> source, AnchorPresets align, float offsetX = 0,
                        float offsetY = 0);
  static void SetPivot(engine::Ref<engine::SceneObject> source, PivotPresets preset);
};

}  // namespace moonmill
