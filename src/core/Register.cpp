#include "core/Register.h"

#include "core/layout/GridLayoutGroup.h"
#include "core/layout/HorizontalLayoutGroup.h"
#include "core/layout/SafeArea.h"
#include "core/layout/SafeAreaBorder.h"
#include "core/layout/VerticalLayoutGroup.h"
#include "core/widgets/ButtonLabelHighlight.h"
#include "core/widgets/FloatingText.h"
#include "core/widgets/InGameNotificationDot.h"
#include "core/widgets/InGameNotificationManager.h"
#include "core/widgets/InfoBubbleManager.h"
#include "core/widgets/ProgressBar.h"
#include "core/widgets/ScrollableAreaHandler.h"
#include "core/widgets/SmartButton.h"
#include "core/widgets/TimerLabel.h"
#include "engine/scene/Component.h"

namespace moonmill {

void RegisterCoreTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<>();
  types.Components<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, SafeArea, SafeAreaBorder>();
  types.Components<ProgressBar>();
  types.Components<TimerLabel, FloatingText, ButtonLabelHighlight, SmartButton>();
  types.Components<InGameNotificationManager, InGameNotificationDot, InfoBubbleManager, InfoBubbleDialog>();
  types.Components<ScrollableArea, ScrollableAreaHandler>();
}

}  // namespace moonmill
