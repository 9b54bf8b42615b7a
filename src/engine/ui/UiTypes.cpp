/*
 * Enters the UI components, and ExclusiveInput from input/, in the type table that the caller
 * passes in. It holds no state; a new component needs its header included here and its name in one
 * of the lists.
 */
#include "engine/ui/UiTypes.h"

#include "engine/input/ExclusiveInput.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Clipping.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UILocalize.h"

namespace engine {

void RegisterUiTypes(Types& types) {
  types
      .Components<Canvas, CanvasGroup, RectClip, Mask, Image, Label, UILocalize, LayoutElement, SizeFitter>();
  types.Components<Button, Slider, Toggle, Dropdown, TextField, ScrollView, ExclusiveInput>();
}

}  // namespace engine
