/*
 * Fills the engine's type registry with the data layer's classes. One function does it all, in two
 * sorts of call: Components for the managers, loaders and other scene parts, and Kinds for
 * families of models, costs, prerequisites and transactions. It keeps no state of its own and
 * writes only to `types`. A new class needs its header among the includes and its name in one of
 * these lists before data can refer to it.
 */
#include "data/Register.h"

#include "data/auth/AuthenticationManager.h"
#include "data/auth/SocialManager.h"
#include "data/backend/BackendManager.h"
#include "data/costs/CompositeCost.h"
#include "data/costs/CurrencyCost.h"
#include "data/costs/ItemCost.h"
#include "data/costs/RealMoneyCost.h"
#include "data/developer/DeveloperGrants.h"
#include "data/developer/ProgressFiles.h"
#include "data/developer/TimeTravel.h"
#include "data/errors/ErrorReportManager.h"
#include "data/errors/ForceUpdateDialog.h"
#include "data/items/ItemsManager.h"
#include "data/leagues/LeagueManager.h"
#include "data/loading/LoadingFailureNotice.h"
#include "data/loading/LoadingScreenManager.h"
#include "data/localization/LocalizationLoader.h"
#include "data/player/GlimmetPlayerManager.h"
#include "data/player/ItemLifetimeAmount.h"
#include "data/saving/PlayerLoaders.h"
#include "data/saving/SaveFailureNotice.h"
#include "data/sprites/DynamicSpriteLoader.h"
#include "data/title/TitleDataLoaders.h"
#include "data/transactions/CompositeTransaction.h"
#include "data/transactions/CurrencyTransaction.h"
#include "data/transactions/NoDuplicatedItemTransaction.h"
#include "data/transactions/StateTransactions.h"
#include "data/versions/GameVersionManager.h"
#include "data/worlds/ProgressManager.h"
#include "engine/scene/Component.h"

namespace moonmill {

void RegisterDataTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<ErrorReportManager, SocialManager, AuthenticationManager, LocalizationLoader>();
  // The local and the server loader are both listed, as the title data loaders are below, so that
  // a scene can name either.
  types.Components<LocalPlayerLoader, ServerPlayerLoader, PlayerItemsLoader>();
  types.Components<LoadingScreenManager, LoadingFailureNotice, SaveFailureNotice, LeagueManager,
                   ProgressManager>();
  types.Components<BackendManager, ForceUpdateDialog, TitleManager, LocalTitleDataLoader,
                   ServerTitleDataLoader>();
  types.Components<PlayerManager, GlimmetPlayerManager, ItemsManager, GameVersionManager>();
  types.Components<SpriteManager, DynamicSpriteLoader, DynamicSpriteLoaderUI>();
  // No condition surrounds these, so they are registered whenever the function runs, like the
  // rest.
  types.Components<GetCurrency, GetItem, GetResources, TimeTravelButton, TimeTravelLabel>();
  types.Components<ProgressFileControls>();
  types.Kinds<BaseItemModel, BundleItemModel, DroptableItemModel, GameplayModifierItemModel>();
  types.Kinds<DropableModel, DropableItemModel, DropableCurrencyModel>();
  types.Kinds<ICost, CurrencyCost, ItemCost, CompositeCost, RealMoneyCost>();
  types.Kinds<IPrerequisite, ItemLifetimeAmount>();
  // ITransaction opens this list and the next two, so that the three together make up one family;
  // a new transaction type goes in a list that it heads.
  types.Kinds<ITransaction, CurrencyTransaction, SetCounterTransaction, SetFlagTransaction>();
  types.Kinds<ITransaction, ItemTransaction, GlimmetItemTransaction, NoDuplicatedItemTransaction>();
  types.Kinds<ITransaction, CompositeTransaction>();
}

}  // namespace moonmill
