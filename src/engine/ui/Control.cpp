/*
 * Decides whether a control may act: it must be interactable and enabled, with no enabled group
 * from its object upwards that forbids it.
 */
#include "engine/ui/Control.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EnabledComponents.h"

namespace engine {

bool Control::Usable() const {
  if (!Interactable || !ActiveAndEnabled()) return false;
  for (Ref<SceneObject> object = Object(); object; object = object->Parent()) {
    const CanvasGroup* group = FirstEnabled<CanvasGroup>(*object);
    if (group && !group->Interactable) return false;
  }
  return true;
}

}  // namespace engine
