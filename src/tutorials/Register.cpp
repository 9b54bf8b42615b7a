/*
 * Enters the tutorial types in the engine's type table with one call. The entries are grouped much
 * like the source folders, and a new type needs both its header above and a place in one of the
 * lists. Several headers define more than one type, so some names below have no header of their
 * own. The function keeps no state and works only on the table it is given.
 */
#include "tutorials/Register.h"

#include "tutorials/EnableIfTutorialIsOver.h"
#include "tutorials/TutorialBackKeyLock.h"
#include "tutorials/TutorialHelper.h"
#include "tutorials/TutorialManager.h"
#include "tutorials/TutorialsManager.h"
#include "tutorials/chapters/TutorialTrigger_01.h"
#include "tutorials/chapters/TutorialTrigger_02.h"
#include "tutorials/chapters/TutorialTrigger_03.h"
#include "tutorials/chapters/TutorialTrigger_04.h"
#include "tutorials/chapters/TutorialTrigger_05.h"
#include "tutorials/chapters/TutorialTrigger_06.h"
#include "tutorials/chapters/TutorialTrigger_07.h"
#include "tutorials/chapters/TutorialTrigger_08.h"
#include "tutorials/chapters/TutorialTrigger_09.h"
#include "tutorials/chapters/TutorialTrigger_10.h"
#include "tutorials/characters/TutorialCharacter.h"
#include "tutorials/characters/TutorialCharacterManager.h"
#include "tutorials/characters/TutorialDialog.h"
#include "tutorials/characters/TutorialStageWithCharacter.h"
#include "tutorials/comic/ComicDialog.h"
#include "tutorials/highlights/FollowerHighlights.h"
#include "tutorials/highlights/HighlightUI.h"
#include "tutorials/highlights/OpenPocklesDialogTutorial.h"
#include "tutorials/highlights/TutorialArrow.h"
#include "tutorials/highlights/TutorialHighlightItem.h"
#include "tutorials/highlights/TutorialHighlightTask.h"
#include "tutorials/highlights/TutorialHightlightItemGenerator.h"
#include "tutorials/highlights/TutorialHightlightItemTask.h"
#include "tutorials/highlights/TutorialHightlightManualButton.h"
#include "tutorials/narrator/NarratorDialog.h"
#include "tutorials/narrator/TriggerDialogs.h"
#include "tutorials/narrator/TutorialStageWithNarrators.h"
#include "tutorials/stages/TutorialStage.h"
#include "tutorials/stages/TutorialStageWithHighlight.h"
#include "tutorials/stages/TutorialStageWithPointer.h"
#include "tutorials/stages/TutorialStageWithPointerGameplay.h"
#include "tutorials/stages/TutorialStageWithPointerMap.h"
#include "tutorials/stages/ads/TutorialShowShop.h"
#include "tutorials/stages/ads/TutorialWatchAdBonus.h"
#include "tutorials/stages/ads/TutorialWatchAdNonGameplay.h"
#include "tutorials/stages/floor/CollectStages.h"
#include "tutorials/stages/floor/FrenzyStages.h"
#include "tutorials/stages/floor/TutorialAutomateGenerator.h"
#include "tutorials/stages/floor/TutorialHoldNeck.h"
#include "tutorials/stages/floor/TutorialResetScroll.h"
#include "tutorials/stages/floor/TutorialTapGenerator.h"
#include "tutorials/stages/floor/TutorialUnlockFirstGenerator.h"
#include "tutorials/stages/floor/TutorialUnlockGenerator.h"
#include "tutorials/stages/floor/TutorialUpgradeGenerator.h"
#include "tutorials/stages/floor/TutorialUpgradePockle.h"
#include "tutorials/stages/map/AppointmentStages.h"
#include "tutorials/stages/map/DecorationStages.h"
#include "tutorials/stages/map/TutorialCenterMap.h"
#include "tutorials/stages/map/TutorialStageMapIntro.h"
#include "tutorials/stages/screens/PanelStages.h"
#include "tutorials/stages/screens/ScreenStages.h"
#include "tutorials/stages/screens/TutorialCompleteAfterSeconds.h"
#include "tutorials/stages/screens/TutorialPressButton.h"
#include "tutorials/stages/screens/TutorialPurchaseDecorationsLootbox.h"
#include "tutorials/stages/screens/TutorialWaitForDialogs.h"
#include "tutorials/tips/CoinsReminder.h"
#include "tutorials/tips/QuickTipsDialog.h"
#include "tutorials/tips/QuickTipsDialogPanel.h"
#include "tutorials/tips/TutorialQuicktips.h"
#include "tutorials/tips/TutorialTaskReminder.h"
#include "tutorials/triggers/TutorialTrigger.h"
#include "tutorials/triggers/WaitingTutorialTrigger.h"

namespace moonmill {

void RegisterTutorialsTypes(engine::Types& types) {
  // TutorialManager and TutorialsManager are two separate types with a header each, and both have
  // to be listed.
  types.Components<EnableIfTutorialIsOver, TutorialHelper, TutorialBackKeyLock, TutorialManager,
                   TutorialsManager>();
  // One trigger for each chapter from 01 to 10. Another chapter needs its own entry, as the
  // general TutorialTrigger further down does not stand in for it.
  types.Components<TutorialTrigger_01, TutorialTrigger_02, TutorialTrigger_03, TutorialTrigger_04,
                   TutorialTrigger_05, TutorialTrigger_06, TutorialTrigger_07, TutorialTrigger_08,
                   TutorialTrigger_09, TutorialTrigger_10>();
  // TutorialCharacterSpine has no header of its own name among the includes.
  types.Components<TutorialCharacterSpine, TutorialCharacterManager, TutorialDialog,
                   TutorialStageWithCharacter>();
  types.Components<ComicDialog>();
  // The first three names have no header of their own. The spelling "Hightlight" is part of three
  // of the type names, so it has to be kept here and in the includes.
  types.Components<TutorialHighlightAdButton, TutorialHighlightDecorationEdit, TutorialHighlightMapCollect,
                   HighlightUI, OpenPocklesDialogTutorial, TutorialArrow, TutorialHighlightItem,
                   TutorialHighlightTask, TutorialHightlightItemGenerator, TutorialHightlightItemTask,
                   TutorialHightlightManualButton>();
  // TutorialStage_07_00 is a single numbered stage without a header of its own name, listed with
  // the narrator types.
  types.Components<NarratorDialog, TriggerDialogs, TutorialStageWithNarrators, TutorialStage_07_00>();
  // TutorialHandler asks a shown panel for its TutorialStage, and sets up the stage it finds
  // there.
  types.Components<TutorialStage, TutorialStageWithHighlight, TutorialStageWithPointer,
                   TutorialStageWithPointerGameplay, TutorialStageWithPointerMap>();
  types.Components<TutorialShowShop, TutorialWatchAdBonus, TutorialWatchAdNonGameplay>();
  // The first four types have no header of their own name; the includes for this folder also hold
  // CollectStages.h and FrenzyStages.h, which are named after groups.
  types.Components<TutorialCollectTask, TutorialCollectMilestone, TutorialTapBottle, TutorialTapRage,
                   TutorialAutomateGenerator, TutorialHoldNeck, TutorialTapGenerator, TutorialResetScroll,
                   TutorialUnlockFirstGenerator, TutorialUnlockGenerator, TutorialUpgradeGenerator,
                   TutorialUpgradePockle>();
  // The first five types, up to TutorialDeselectEditBuilding, likewise lack headers of their own,
  // while the last two have one each.
  types.Components<TutorialCollectMapAppointment, TutorialCollectMapAppointmentWait,
                   TutorialSelectEditBuilding, TutorialChangeBuilding, TutorialDeselectEditBuilding,
                   TutorialCenterMap, TutorialStageMapIntro>();
  // TutorialShowShopTab is not the same type as TutorialShowShop in the ads group above. The last
  // four types here have their own headers.
  types.Components<TutorialOpenPanel, TutorialOpenPanelGameplay, TutorialClosePanel, TutorialShowShopTab,
                   TutorialShowDecorate, TutorialShowMap, TutorialClickMapBuilding,
                   TutorialCompleteAfterSeconds, TutorialPressButton, TutorialPurchaseDecorationsLootbox,
                   TutorialWaitForDialogs>();
  // Tutorial_05_05 is another numbered type with no header of its own name.
  types.Components<CoinsReminder, QuickTipsDialog, QuickTipsDialogPanel, TutorialQuicktips, Tutorial_05_05,
                   TutorialTaskReminder>();
  // TutorialTrigger is also the type in which TutorialHandler receives whatever triggered a stage.
  types.Components<TutorialTrigger, WaitingTutorialTrigger>();
  // These types go through Kinds, unlike the rest, which go through Components.
  types.Kinds<NarratorConfig, NarratorConfig, ShowSpider, HideSpider>();
}

}  // namespace moonmill
