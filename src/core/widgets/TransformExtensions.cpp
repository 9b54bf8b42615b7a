/*
 * Sets the scale, anchors and pivot of scene objects. The scale setters answer an empty source
 * with false and an optional warning; the anchor and pivot setters need a source that is there.
 * Presets are looked up in PresetAnchors by their enum value, so its rows must keep the order of
 * AnchorPresets, and the first nine rows, being single points, serve as pivots too.
 */
#include "core/widgets/TransformExtensions.h"

#include "core/helpers/LogHelper.h"
#include "engine/text/Strings.h"

namespace moonmill {
namespace {

// clang-format off
constexpr engine::Rect PresetAnchors[] = {
    {{0, 1}, {0, 1}},       {{0.5f, 1}, {0.5f, 1}},       {{1, 1}, {1, 1}},
    {{0, 0.5f}, {0, 0.5f}}, {{0.5f, 0.5f}, {0.5f, 0.5f}}, {{1, 0.5f}, {1, 0.5f}},
    {{0, 0}, {0, 0}},       {{0.5f, 0}, {0.5f, 0}},       {{1, 0}, {1, 0}},
    {{0, 0}, {0, 1}},       {{1, 0}, {1, 1}},             {{0.5f, 0}, {0.5f, 1}},
    {{0, 1}, {1, 1}},       {{0, 0.5f}, {1, 0.5f}},       {{0, 0}, {1, 0}},
    {{0, 0}, {1, 1}},
};
// clang-format on

}  // namespace

bool TransformExtension::SetScaleToZero(engine::Ref<engine::SceneObject> source, bool debugWarning) {
  if (!source) {
    if (debugWarning) LogHelper::LogWarning("Unable to set scale to zero. Null transform instance");
    return false;
  }
  source->SetScale({});
  return true;
}

bool TransformExtension::SetScaleToOne(engine::Ref<engine::SceneObject> source, bool debugWarning) {
  if (!source && debugWarning)
    LogHelper::LogWarning("Unable to set transform scale to 1. Null image instance");
  // False here, because the warning has been given above; passing `debugWarning` on would log a
  // second one.
  return SetScaleTo(source, engine::Vec3::All(1), false);
}

bool TransformExtension::SetScaleTo(engine::Ref<engine::SceneObject> source, engine::Vec3 scaleValue,
                                    bool debugWarning) {
  if (source) {
    source->SetScale(scaleValue);
  } else if (debugWarning) {
    const std::string scale =
        engine::Format("({0:F2}, {1:F2}, {2:F2})", scaleValue.X, scaleValue.Y, scaleValue.Z);
    LogHelper::LogWarning(engine::Format("Unable to set transform scale to {0}. Null image instance", scale));
  }
  return source;
}

void RectTransformExtension::SetAnchor(engine::Ref<engine::SceneObject> source, AnchorPresets align,
                                       float offsetX, float offsetY) {
  source->SetPosition({offsetX, offsetY, source->Position().Z});
  // The cast turns a negative value into a huge index, so one comparison covers both ends. The
  // offset has been applied by then, whether or not the preset exists.
  if (const auto index = static_cast<size_t>(align); index < std::size(PresetAnchors))
    source->SetAnchors(PresetAnchors[index]);
}

void RectTransformExtension::SetPivot(engine::Ref<engine::SceneObject> source, PivotPresets preset) {
  if (preset < PivotPresets::TopLeft || preset > PivotPresets::BottomRight) return;
  // Min and Max are equal in the rows used here: TopLeft gives (0, 1), and BottomRight, at index
  // 8, gives (1, 0).
  source->SetPivot(PresetAnchors[static_cast<size_t>(preset)].Min);
}

}  // namespace moonmill
