#include "data/Register.h"

#include "data/auth/AuthenticationManager.h"
#include "data/auth/SocialManager.h"
#include "data/backend/BackendManager.h"
#include "data/errors/ErrorReportManager.h"
#include "data/errors/ForceUpdateDialog.h"
#include "data/leagues/LeagueManager.h"
#include "data/loading/LoadingFailureNotice.h"
#include "data/loading/LoadingScreenManager.h"
#include "data/localization/LocalizationLoader.h"
#include "data/saving/PlayerLoaders.h"
#include "data/title/TitleDataLoaders.h"
#include "data/worlds/ProgressManager.h"
#include "engine/scene/Component.h"

namespace moonmill {

void RegisterDataTypes(engine::Types& types) {
  // The classes that scene data and configuration may name.
  types.Components<>();
  types.Components<ErrorReportManager, SocialManager, AuthenticationManager, LocalizationLoader>();
  types.Components<LocalPlayerLoader, ServerPlayerLoader, PlayerItemsLoader>();
  types.Components<LoadingScreenManager, LoadingFailureNotice, LeagueManager, ProgressManager>();
  types.Components<BackendManager, ForceUpdateDialog, TitleManager, LocalTitleDataLoader,
                   ServerTitleDataLoader>();
}

}  // namespace moonmill
