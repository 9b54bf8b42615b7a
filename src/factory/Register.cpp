/*
 * Tells the type table which gameplay classes there are, so that data can refer to them. One
 * function goes through them from top to bottom, with Components for the component classes and
 * Kinds for two pairs of a general type and a concrete one. It keeps no state: its whole effect is
 * on the table handed in. The classes are named as template arguments, so a declaration of each
 * has to arrive through the includes.
 */
#include "factory/Register.h"

#include "engine/scene/Component.h"
#include "factory/bottles/BottleManager.h"
#include "factory/bottles/BottleManagerSingleton.h"
#include "factory/bottles/BottleTap.h"
#include "factory/bottles/BottleTapParticleHandler.h"
#include "factory/bottles/Bottleneck.h"
#include "factory/bottles/GlimmetDestroyer.h"
#include "factory/bottles/ShakeSource2D.h"
#include "factory/camera/ClickableSprite.h"
#include "factory/camera/FloorDragGuard.h"
#include "factory/camera/FollowGameplayCamera.h"
#include "factory/camera/MainCameraZoom.h"
#include "factory/camera/Scroll.h"
#include "factory/camera/ScrollableButton.h"
#include "factory/controls/ButtonUnlockGraphics.h"
#include "factory/controls/CollectManualGlimmetButton.h"
#include "factory/controls/GlimmetGameplayGridItem.h"
#include "factory/controls/PipeButtonShow.h"
#include "factory/effects/FloatingGlimmetManager.h"
#include "factory/effects/FlyingResourceBehavior.h"
#include "factory/effects/FlyingResourceHandler.h"
#include "factory/effects/GlimmetFloatingText.h"
#include "factory/effects/MaterialsManager.h"
#include "factory/effects/Rotate.h"
#include "factory/effects/ScrollTexture.h"
#include "factory/frenzy/GobbertController.h"
#include "factory/frenzy/Rage.h"
#include "factory/generators/GeneratorManager.h"
#include "factory/generators/GeneratorPurchaseAmountHandler.h"
#include "factory/generators/GlimmetGeneratorManager.h"
#include "factory/helpers/SceneMarkers.h"
#include "factory/idle/GlimmetIdleUserManager.h"
#include "factory/idle/IdleUserManager.h"
#include "factory/idle/ResourceCost.h"
#include "factory/idle/ResourceManager.h"
#include "factory/idle/ResourceTransaction.h"
#include "factory/level/BackgroundManager.h"
#include "factory/level/InstantiateMachineFloor.h"
#include "factory/level/LevelBottlesManager.h"
#include "factory/level/LevelCreator.h"
#include "factory/level/LoadManager.h"
#include "factory/level/LoadSecondPartGeneratorsManager.h"
#include "factory/level/MaxMapScrollPosition.h"
#include "factory/level/SpriteLoader.h"
#include "factory/machines/Drop.h"
#include "factory/machines/DropsRegistry.h"
#include "factory/machines/GlimmetGenerator.h"
#include "factory/machines/GlimmetMachinesManager.h"
#include "factory/machines/MachineAnimation.h"
#include "factory/machines/Pipe.h"
#include "factory/machines/SpawnBoxesInMachine.h"
#include "factory/obstacles/Bumper.h"
#include "factory/obstacles/Gate.h"
#include "factory/obstacles/GlimmetWall.h"
#include "factory/obstacles/HatPortal.h"
#include "factory/obstacles/SpawnGlimmet.h"
#include "factory/offline/OfflineManager.h"
#include "factory/reset/LevelGoalDialog.h"
#include "factory/reset/LevelManager.h"
#include "factory/reset/SoftResetButton.h"
#include "factory/reset/SoftResetManager.h"
#include "factory/tick/ResourceGenerationManager.h"
#include "factory/tick/TimewarpButton.h"
#include "factory/upgrades/GlimmetGeneratorGridItem.h"
#include "factory/upgrades/ShowUpgradesButton.h"
#include "factory/upgrades/UpgradesDialog.h"
#include "factory/upgrades/UpgradesPanelAnimation.h"
#include "factory/upgrades/WorkshopGeneratorGridItem.h"
#include "factory/widgets/GeneratorDialog.h"
#include "factory/widgets/GeneratorGridItem.h"
#include "factory/widgets/PurchaseAmountLabel.h"
#include "factory/widgets/ResourceLabel.h"
#include "factory/widgets/UpgradeGridItem.h"
#include "factory/widgets/UpgradesDialog.h"

namespace moonmill {

// Returns nothing and checks nothing, so a class left out here shows no error at this point. Only
// the types are listed; the settings of a class such as BottleManager are named in its own Fields,
// so a new setting needs no change here.
void RegisterFactoryTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<OfflineManager>();
  types.Components<GlimmetGeneratorManager>();
  types.Components<GlimmetGeneratorGridItem>();
  types.Components<UpgradesPanelAnimation>();
  // One call can name several classes, as here with three.
  types.Components<UpgradesDialog, UpgradesWindow, GlimmetGeneratorAnimations>();
  // The namespace is needed: the bare name means the dialog registered just above, which would
  // then be entered twice while this one was left out.
  types.Components<sdk::UpgradesDialog>();
  types.Components<ShowUpgradesButton>();
  types.Components<WorkshopGeneratorGridItem>();
  types.Components<UpgradeGridItem>();
  types.Components<ResourceLabel>();
  types.Components<PurchaseAmountLabel>();
  types.Components<GeneratorDialog>();
  types.Components<GeneratorGridItem>();
  types.Components<TimewarpButton>();
  types.Components<ResourceGenerationManager>();
  types.Components<GeneratorPurchaseAmountHandler>();
  types.Components<IdleUserManager>();
  types.Components<GlimmetIdleUserManager>();
  types.Components<ResourceManager>();
  types.Components<GeneratorManager>();
  types.Components<SoftResetManager>();
  types.Components<SoftResetButton>();
  types.Components<LevelManager>();
  types.Components<LevelGoalDialog>();
  // Kinds takes a pair, with the general type first and the concrete one second, as for ICost
  // below. Neither goes through Components.
  types.Kinds<ITransaction, ResourceTransaction>();
  types.Kinds<ICost, ResourceCost>();
  types.Components<Drop>();
  types.Components<DropsRegistry>();
  types.Components<GlimmetGenerator>();
  types.Components<GlimmetMachinesManager>();
  types.Components<MachineAnimation>();
  types.Components<Pipe>();
  types.Components<SpawnBoxesInMachine>();
  // No include above carries this name. The class arrives through one of the other headers, so an
  // include that looks unneeded may be the one this line depends on.
  types.Components<BoxInMachineAnimation>();
  types.Components<BackgroundManager>();
  types.Components<InstantiateMachineFloor>();
  types.Components<LevelBottlesManager>();
  types.Components<LevelCreator>();
  types.Components<LoadManager>();
  types.Components<LoadSecondPartGeneratorsManager>();
  types.Components<MaxMapScrollPosition>();
  types.Components<SpriteLoader>();
  types.Components<BottleManager>();
  // Its single setting is a reference to a BottleManager, which is why scene data that uses it
  // leans on the entry above as well.
  types.Components<BottleManagerSingleton>();
  types.Components<BottleTap>();
  // Declared beside its handler, in BottleTapParticleHandler.h. It belongs on the pooled sparkle
  // object itself: the handler looks for it there, and puts the sparkle back unshown when it is
  // missing.
  types.Components<BottleTapParticle>();
  types.Components<BottleTapParticleHandler>();
  types.Components<Bottleneck>();
  types.Components<GlimmetDestroyer>();
  // The ShakeObject entries in its list are plain structs with a Fields of their own, read as part
  // of this component, so they have no line here.
  types.Components<ShakeSource2D>();
  types.Components<Bumper>();
  types.Components<Gate>();
  types.Components<GlimmetWall>();
  types.Components<HatPortal>();
  types.Components<SpawnGlimmet>();
  types.Components<GobbertController>();
  types.Components<Rage>();
  types.Components<FloatingGlimmetManager>();
  types.Components<FlyingResourceBehavior>();
  types.Components<FlyingResourceHandler>();
  types.Components<GlimmetFloatingText>();
  types.Components<MaterialsManager>();
  types.Components<Rotate>();
  types.Components<ScrollTexture>();
  types.Components<ClickableSprite>();
  types.Components<FollowGameplayCamera>();
  // Also without a header of its own name among the includes, as are SaveManager and
  // AdvanceLevelStub further down.
  types.Components<CameraFollowerUI>();
  types.Components<MainCameraZoom>();
  types.Components<Scroll>();
  types.Components<ScrollableButton>();
  types.Components<ButtonUnlockGraphics>();
  types.Components<CollectManualGlimmetButton>();
  types.Components<GlimmetGameplayGridItem>();
  types.Components<PipeButtonShow>();
  types.Components<SaveManager>();
  types.Components<AdvanceLevelStub>();
  types.Components<FloorDragGuard>();
}

}  // namespace moonmill
