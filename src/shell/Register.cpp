/*
 * Hands the shell's classes to the engine's type registry in a single function. The classes are
 * template arguments, so a name that is misspelt or whose header is not included stops the build,
 * whereas a class left out of the lists still compiles. A new component therefore needs both its
 * include above and an entry below. Nearly all go through Components; the last call uses Kinds,
 * which also names an interface.
 */
#include "shell/Register.h"

#include "core/widgets/FloatingButton.h"
#include "engine/scene/Component.h"
#include "shell/audio/AudioGroup.h"
#include "shell/audio/AudioManager.h"
#include "shell/audio/ButtonClickSound.h"
#include "shell/audio/MusicButton.h"
#include "shell/audio/MusicManager.h"
#include "shell/badges/GlimmetInGameNotifications.h"
#include "shell/developer/CheatsDialog.h"
#include "shell/developer/CheatsDialogExtension.h"
#include "shell/developer/CheatsManager.h"
#include "shell/developer/LogPanel.h"
#include "shell/developer/ScreenshotMaker.h"
#include "shell/developer/SdkCheatsDialog.h"
#include "shell/dialogs/BottomDialogTween.h"
#include "shell/dialogs/ConfirmationDialogButton.h"
#include "shell/dialogs/DialogsTween.h"
#include "shell/dialogs/GlimmetConfirmationDialog.h"
#include "shell/dialogs/MoveUIToFront.h"
#include "shell/dialogs/PanelManagerInstance.h"
#include "shell/format/GlimmetFormatHelper.h"
#include "shell/hud/GlimmetCurrencyLabel.h"
#include "shell/hud/GlimmetResourceLabel.h"
#include "shell/hud/TopHud.h"
#include "shell/loading/GlimmetLoadingScreenManager.h"
#include "shell/loading/HideLoadingScreen.h"
#include "shell/loading/LoadingRandomText.h"
#include "shell/navigation/ChangeGameStateButton.h"
#include "shell/navigation/DecorationNavigationButton.h"
#include "shell/navigation/GameStateManager.h"
#include "shell/navigation/MapNavigationButton.h"
#include "shell/navigation/NavigationHud.h"
#include "shell/navigation/WorkshopNavigationButton.h"
#include "shell/notifications/InstallationManager.h"
#include "shell/notifications/LocalNotificationsManager.h"
#include "shell/notifications/PushNotificationsManager.h"
#include "shell/pointers/PointerIndicator.h"
#include "shell/pointers/PointerIndicatorsManager.h"
#include "shell/rating/GlimmetRateUsManager.h"
#include "shell/rating/RateUsDialog.h"
#include "shell/rating/RateUsManager.h"
#include "shell/rating/RateUsPrereq.h"
#include "shell/screen/CameraOrtographicSizeHelper.h"
#include "shell/screen/DontSleep.h"
#include "shell/screen/PoolInstances.h"
#include "shell/screen/SafeAreaController.h"
#include "shell/screen/UIBlocker.h"
#include "shell/screen/UIManager.h"
#include "shell/settings/HelpDialog.h"
#include "shell/settings/PlayerButtons.h"
#include "shell/settings/SettingsDialog.h"
#include "shell/widgets/ItemUI.h"
#include "shell/widgets/ParticleTweenLife.h"
#include "shell/widgets/RaycastPaddingHelper.h"
#include "shell/widgets/ScaleOnClick.h"
#include "shell/widgets/TriggerInfoBubble.h"

namespace moonmill {

void RegisterShellTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<AudioAction, AudioElement, AudioGroup, AudioManager, ButtonClickSound>();
  types.Components<MusicButton, MusicManager>();
  types.Components<BottomDialogTween, ConfirmationDialogButton, DialogsTween>();
  types.Components<GlimmetConfirmationDialog, MoveUIToFront, PanelManagerInstance>();
  types.Components<GlimmetFormatHelper>();
  types.Components<GlimmetCurrencyLabel, GlimmetResourceLabel, TopHud>();
  types.Components<GlimmetLoadingScreenManager, HideLoadingScreen, LoadingRandomText>();
  types.Components<ChangeGameStateButton, DecorationNavigationButton, GameStateManager>();
  types.Components<MapNavigationButton, NavigationHud, WorkshopNavigationButton>();
  types.Components<PointerIndicator, PointerIndicatorsManager>();
  // The class name is spelt "Ortographic" in its header's name as well, so the spelling here has
  // to match. UIPoolInstance and the two other pool classes in the next call have no include under
  // their own names.
  types.Components<CameraOrtographicSizeHelper, DontSleep, UIPoolInstance>();
  types.Components<GameplayPoolInstance, GameplayUIPoolInstance, SafeAreaController>();
  types.Components<UIBlocker, UIManager>();
  // FloatingButton is the one class here whose header comes from core/widgets and not from the
  // shell's own folders.
  types.Components<FloatingButton, ItemUI, ParticleTweenLife>();
  types.Components<RaycastPaddingHelper, ScaleOnClick, TriggerInfoBubble>();
  types.Components<GlimmetInGameNotifications>();
  // This CheatsDialog is a different class from sdk::CheatsDialog, which is registered two calls
  // further down.
  types.Components<CheatsDialog, OpenCheatsDialog>();
  types.Components<CheatPanel, CheatsDialogExtension, CheatsManager>();
  // The sdk:: qualifier matters: without it the name would mean the CheatsDialog that is already
  // registered above, and the other dialog would be left out.
  types.Components<LogPanel, ScreenshotMaker, sdk::CheatsDialog>();
  types.Components<InstallationManager, LocalNotificationsManager, PushNotificationsManager>();
  // GlimmetRateUsManager and the RateUsManager of the next call are separate classes, each with
  // its own entry.
  types.Components<GlimmetRateUsManager, RateUsDialog, RateUsEventClosed>();
  types.Components<RateUsManager>();
  types.Components<HelpDialog, HelpWindow, CopyPlayerId>();
  types.Components<DeletePlayer, SettingsDialog>();
  // RateUsPrereq is registered under the interface IPrerequisite and not as a component, so it
  // belongs in this call and not in the lists above.
  types.Kinds<IPrerequisite, RateUsPrereq>();
}

}  // namespace moonmill
