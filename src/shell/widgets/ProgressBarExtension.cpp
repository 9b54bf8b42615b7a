/*
 * Runs the bar's own update and hands the fill to a callback: at the tween's steps when animated,
 * otherwise once, straight away. Without a bar or its fill, neither the update nor the callback
 * runs.
 */
#include "shell/widgets/ProgressBarExtension.h"

namespace moonmill {

void ProgressBarExtension::UpdateValues(engine::Ref<ProgressBar> source, double current, double total,
                                        bool animate, bool independentTimeScale, float delay,
                                        const engine::Callback<float>& onUpdate) {
  if (!source || !source->BarFill) return;
  const auto fill = source->BarFill;
  source->UpdateValues(current, total, animate, independentTimeScale, delay);
  if (animate) {
    source->FillTween().OnUpdate({fill, [fill, onUpdate] { onUpdate(fill->NormalizedValue()); }});
  } else {
    onUpdate(fill->Value());
  }
}

}  // namespace moonmill
