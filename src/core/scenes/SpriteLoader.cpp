/*
 * Requests the sprites and atlases listed for the active scene through `DunmoreSceneManager`, then
 * reports itself finished. A scene without a list only causes a warning, and the step still
 * succeeds.
 */
#include "core/scenes/SpriteLoader.h"

#include "core/helpers/LogHelper.h"
#include "core/scenes/DunmoreSceneManager.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Strings.h"

namespace moonmill::sdk {

void SpriteLoader::StartLoading() {
  _spritesToLoad.clear();
  const std::string listName = engine::Format("SpriteLoader_{0}", DunmoreSceneManager::GetActiveScene());
  // The list name is fixed before the work is posted, so a scene change in between does not switch
  // lists.
  engine::Post({this, [this, listName] {
                  RequestSprites(listName);
                  FinishedLoading(true);
                }});
}

void SpriteLoader::RequestSprites(const std::string& listName) {
  const auto list = engine::Assets::Text(listName);
  if (!list) {
    LogHelper::LogWarning("Failed to load SpriteLoader for scene: " + listName);
    return;
  }
  for (const std::string& line : engine::Split(*list, '\n')) {
    const auto pieces = engine::Split(line, ',');
    // "ui,SpriteAtlas" requests the atlas "ui"; a line without that second piece is used whole as
    // a sprite key.
    if (pieces.size() > 1 && pieces[1] == "SpriteAtlas") {
      DunmoreSceneManager::LoadAddressable<engine::SpriteAtlas>(pieces[0], 0);
    } else {
      DunmoreSceneManager::LoadAddressable<engine::Sprite>(line, 0);
    }
  }
  AddToSpriteList();
}

}  // namespace moonmill::sdk
