/*
 * Finds the atlas list by the active scene's name and requests each key in it. The work is posted
 * rather than run inside StartLoading, and the step finishes in that same posted call, after the
 * requests are made.
 */
#include "factory/level/SpriteLoader.h"

#include "core/helpers/LogHelper.h"
#include "core/scenes/DunmoreSceneManager.h"
#include "engine/assets/Assets.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/text/Strings.h"

namespace moonmill {

void SpriteLoader::StartLoading() {
  const std::string listName = engine::Format("SpriteLoader_{0}", DunmoreSceneManager::GetActiveScene());
  engine::Post({this, [this, listName] {
                  RequestAtlases(listName);
                  FinishedLoading(true);
                }});
}

void SpriteLoader::RequestAtlases(const std::string& listName) {
  // A missing list only gives a warning: the step still succeeds, but AddToSpriteList is not
  // reached.
  const auto list = engine::Assets::Text(listName);
  if (!list) {
    LogHelper::LogWarning("Failed to load SpriteLoader for scene: " + listName);
    return;
  }
  for (const std::string& key : engine::SplitNonEmpty(*list, "\r\n"))
    DunmoreSceneManager::LoadAddressable<engine::SpriteAtlas>(key, 0);
  AddToSpriteList();
}

}  // namespace moonmill
