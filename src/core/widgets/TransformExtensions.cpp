#include "core/widgets/TransformExtensions.h"

#include "core/helpers/LogHelper.h"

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

void RectTransformExtension::SetAnchor(engine::Ref<engine::SceneObject> source, AnchorPresets align, float offsetX, float offsetY) {
  source->SetPosition({offsetX, offsetY, source->Position().Z});
  if (const auto index = static_cast<size_t>(align); index < std::size(PresetAnchors)) source->SetAnchors(PresetAnchors[index]);
}

void RectTransformExtension::SetPivot(engine::Ref<engine::SceneObject> source, PivotPresets preset) {
  if (preset < PivotPresets::TopLeft || preset > PivotPresets::BottomRight) return;
  source->SetPivot(PresetAnchors[static_cast<size_t>(preset)].Min);
}

}  // namespace moonmill
