/*
 * Holds the reward half of the shop's registration, which RegisterShopTypes calls last. The lists
 * follow the parts a player meets: boxes, reveal steps, calendar and welcome-back dialog. The
 * function only adds to the registry it is given and keeps nothing itself.
 */
#include "shop/RegisterRewards.h"

#include "shop/boxes/DecorationLootboxSpineAnimation.h"
#include "shop/boxes/DoubleStageLootboxSpineAnimation.h"
#include "shop/boxes/MultiplePocklesLootboxSpineAnimation.h"
#include "shop/boxes/PockleLootboxSpineAnimation.h"
#include "shop/calendar/CalendarButton.h"
#include "shop/calendar/GlimmetCalendarManager.h"
#include "shop/calendar/GobbertCalendar.h"
#include "shop/calendar/GobbertCalendarCourseGridItem.h"
#include "shop/calendar/GobbertCalendarRewardGridItem.h"
#include "shop/calendar/ShowCalendarButton.h"
#include "shop/reveal/GlimmetRevealPanel.h"
#include "shop/sequence/EnableDisableGameObjects.h"
#include "shop/sequence/FadeCanvasesGroup.h"
#include "shop/sequence/ScaleRectTransformWithTween.h"
#include "shop/sequence/ShowGridItemsOneByOneByScaling.h"
#include "shop/sequence/ShowGridItemsSummary.h"
#include "shop/welcome/ComebackManager.h"
#include "shop/welcome/WelcomeBackDialog.h"

namespace moonmill {

void RegisterRewardTypes(engine::Types& types) {
  // A derived class needs its own entry beside its base: DecorationLootboxSpineAnimation extends
  // DoubleStageLootboxSpineAnimation, which extends LootboxSpineAnimation, and all three are
  // listed because data may name each of them.
  types.Components<GlimmetRevealPanel, LootboxGridItem, HsvEffect, LootboxSpineAnimation,
                   DoubleStageLootboxSpineAnimation, DecorationLootboxSpineAnimation,
                   PockleLootboxSpineAnimation, MultiplePocklesLootboxSpineAnimation>();
  // RevealPanel, BaseRevealGridItem and a few others are declared through the headers of related
  // classes, so check these lists before dropping an include.
  types.Components<RevealPanel, BaseRevealGridItem, SequentialModularBehaviorHandler, CacheGridItemsToReveal,
                   ShowGridItemsOneByOneByScaling, ShowGridItemsSummary, ScaleRectTransformWithTween,
                   FadeCanvasesGroup, EnableDisableGameObjects>();
  types.Components<CalendarManager, GlimmetCalendarManager, CalendarDialog, GobbertCalendar,
                   CalendarCourseGridItem, GobbertCalendarCourseGridItem, CalendarRewardGridItem,
                   GobbertCalendarRewardGridItem, CalendarButton, ShowCalendarButton>();
  types.Components<WelcomeBackDialog, ComebackManager>();
}

}  // namespace moonmill
