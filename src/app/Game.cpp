/*
 * Prepares the running engine for the game: types first, then services, then the development
 * overrides, and last the request for the first scene. Scene data can only name types that are
 * registered, so registration has to come before any load.
 */
#include "app/Game.h"

#include "ads/Register.h"
#include "core/Register.h"
#include "data/Register.h"
#include "engine/Register.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "factory/Register.h"
#include "progression/Register.h"
#include "shell/Register.h"
#include "shop/Register.h"
#include "telemetry/Register.h"
#include "tutorials/Register.h"
#include "workers/Register.h"

namespace moonmill {

std::string GameVersion() { return MOONMILL_VERSION; }

void RegisterTypes() {
  engine::Types& types = engine::Types::All();
  engine::RegisterEngineTypes(types);
  RegisterCoreTypes(types);
  RegisterDataTypes(types);
  RegisterFactoryTypes(types);
  RegisterShellTypes(types);
  RegisterWorkersTypes(types);
  RegisterProgressionTypes(types);
  RegisterShopTypes(types);
  RegisterAdsTypes(types);
  RegisterTutorialsTypes(types);
  RegisterTelemetryTypes(types);
}

void StartGame(Environment environment) {
  RegisterTypes();
  ProvideServices();
  if (environment == Environment::Development) {
    // Each file under development/ takes the place of the shipped one with the same path.
    for (const std::string& key : engine::Assets::Keys("development", ".json")) {
      // Keys come without their suffix: the key "a/b" reads development/a/b.json and replaces
      // a/b.json. A file that cannot be read is replaced by empty text.
      engine::Assets::Override(key + ".json",
                               engine::Assets::Read("development/" + key + ".json").value_or(""));
    }
  }
  // Comes last, so that the overrides are in place before Boot is read.
  engine::Scenes::Load("Boot");
}

}  // namespace moonmill
