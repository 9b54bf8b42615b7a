/*
 * Enters the core classes in the engine's type registry, so that data can refer to them.
 * Components takes classes that stand on their own, while Kinds takes a base class first and then
 * the classes that data may choose from wherever that base is expected. RegisterTypes runs this
 * after the engine's own types and before those of the other game modules. A new core class that
 * data should name needs an entry here.
 */
#include "core/Register.h"

#include "core/analytics/AnalyticsManager.h"
#include "core/configuration/SdkManager.h"
#include "core/format/FormatHelper.h"
#include "core/layout/GridLayoutGroup.h"
#include "core/layout/HorizontalLayoutGroup.h"
#include "core/layout/SafeArea.h"
#include "core/layout/SafeAreaBorder.h"
#include "core/layout/VerticalLayoutGroup.h"
#include "core/modifiers/GameplayModifiersManager.h"
#include "core/modifiers/GeneratorMultipliers.h"
#include "core/panels/BackKeyButton.h"
#include "core/panels/PanelAnimatorGameObject.h"
#include "core/panels/PanelsManager.h"
#include "core/pools/ObjectPool.h"
#include "core/prerequisites/AppPrereqs.h"
#include "core/prerequisites/FeaturePrereqs.h"
#include "core/prerequisites/ItemsPrerequisitesManager.h"
#include "core/prerequisites/PlayerPrereqs.h"
#include "core/scenes/SpriteLoader.h"
#include "core/startup/DefaultInstaller.h"
#include "core/startup/DependencyManager.h"
#include "core/upgrades/UpgradesManager.h"
#include "core/widgets/ButtonLabelHighlight.h"
#include "core/widgets/CompanyLogoManager.h"
#include "core/widgets/CurrencyLabel.h"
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
  types.Components<DependencyManager, DefaultInstaller, SdkManager, AnalyticsManager, FormatHelper>();
  // PanelGameObject has no include of its own name above; it comes in with another panel header.
  types.Components<ObjectPool, sdk::SpriteLoader, PanelsManager, PanelGameObject, PanelAnimatorGameObject>();
  types.Components<BackKeyButton>();
  // GeneratorModifiersModel is entered as a component, unlike the modifier models below, which are
  // kinds of GameplayModifierModel.
  types.Components<GameplayModifiersManager, GeneratorModifiersModel, UpgradesManager>();
  // Modifiers come in pairs, one for all generators and one for a specific generator. With bonus,
  // time and cost that makes six kinds over three calls, so a new effect usually needs two
  // entries.
  types.Kinds<GameplayModifierModel, AllGeneratorBonusMultiplier, SpecificGeneratorBonusMultiplier>();
  types.Kinds<GameplayModifierModel, AllGeneratorTimeMultiplier, SpecificGeneratorTimeMultiplier>();
  types.Kinds<GameplayModifierModel, AllGeneratorCostMultiplier, SpecificGeneratorCostMultiplier>();
  // The next four calls all add to the one base IPrerequisite; the split into lines carries no
  // meaning.
  types.Kinds<IPrerequisite, CounterPrereq, CurrencyPrereq, FlagPrereq, TimerPrereq, EventOrderPrereq>();
  types.Kinds<IPrerequisite, ProgressionLevelPrereq, RateShownCooldownPrereq>();
  types.Kinds<IPrerequisite, TimePrereq, GameModePrereq, LastSceneLoadedPrereq, OrPrereq>();
  types.Kinds<IPrerequisite, IdleLevelPrereq, TutorialFinishedPrereq, IsInMapPrereq, PockleUnlockedPrereq>();
  types.Components<ItemsPrerequisitesManager>();
  types.Components<HorizontalLayoutGroup, VerticalLayoutGroup, GridLayoutGroup, SafeArea, SafeAreaBorder>();
  types.Components<ProgressBar, CurrencyLabel, CompanyLogoManager>();
  types.Components<TimerLabel, FloatingText, ButtonLabelHighlight, SmartButton>();
  // InfoBubbleDialog here and ScrollableArea below also arrive through the headers of other
  // classes.
  types.Components<InGameNotificationManager, InGameNotificationDot, InfoBubbleManager, InfoBubbleDialog>();
  types.Components<ScrollableArea, ScrollableAreaHandler>();
}

}  // namespace moonmill
