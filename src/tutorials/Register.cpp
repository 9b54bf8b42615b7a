#include "tutorials/Register.h"

#include "tutorials/TutorialHelper.h"
#include "tutorials/TutorialsManager.h"
#include "tutorials/highlights/HighlightUI.h"
#include "tutorials/highlights/TutorialHightlightItemGenerator.h"
#include "tutorials/highlights/TutorialHightlightItemTask.h"
#include "tutorials/highlights/TutorialHightlightManualButton.h"
#include "tutorials/stages/TutorialStage.h"
#include "tutorials/triggers/TutorialTrigger.h"

namespace moonmill {

void RegisterTutorialsTypes(engine::Types& types) {
  types.Components<TutorialsManager, TutorialHelper, TutorialTrigger, TutorialStage>();
  types.Components<HighlightUI, TutorialHighlightItem, TutorialHighlightTask, TutorialHightlightItemGenerator, TutorialHightlightItemTask, TutorialHightlightManualButton>();
}

}  // namespace moonmill
