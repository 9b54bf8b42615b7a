/*
 * Turns a sprite key, an atlas entry or a catalogue name into a picture. A mapped name is looked
 * up in the catalogue and passed on as a sprite or atlas request; the loaded asset then goes to
 * the callback. Misses in these requests meet in `AnswerWithDefault`.
 */
#include "data/sprites/SpriteManager.h"

#include "core/helpers/GameModeManager.h"
#include "core/helpers/LogHelper.h"
#include "engine/assets/Assets.h"
#include "engine/text/Strings.h"
#include "shop/events/LimitedTimeEventsManager.h"

namespace moonmill {
namespace {

// During a limited-time event named "Harvest", "coin" becomes "Harvest_coin". In another game
// mode, or with no active event, the key stays as it is.
std::string EventVariant(const std::string& key, bool wanted) {
  if (!wanted || GameModeManager::CurrentGameMode() != GameModeConstants::LIMITED_TIME_EVENT) return key;
  const auto events = LimitedTimeEventsManager::Instance;
  return events && events->ActiveEvent ? events->ActiveEvent->Name + "_" + key : key;
}

}  // namespace

void SpriteManager::Fields(engine::Archive& archive) {
  archive.Asset<engine::Sprite>("DefaultSpriteKey", DefaultSpriteKey);
}

// The read is posted instead of done here, so `GetMappedSprite` finds no names until it has run.
void SpriteManager::OnEnable() { engine::Post({this, &SpriteManager::ReadCatalogue}); }

void SpriteManager::ReadCatalogue() {
  const auto text = engine::Assets::Text("Sprites");
  if (!text) return LogHelper::LogWarning("Failed to load Sprites Asset");
  for (const std::string& line : engine::SplitNonEmpty(*text, "\r\n")) {
    const auto fields = engine::Split(line, ',');
    // A line is "name,sprite" or "name,sprite,atlas". "coin,coin_01,hud" names the sprite
    // "coin_01" in the atlas "hud"; lines with another number of fields or no name are skipped.
    if (fields.size() < 2 || fields.size() > 3 || fields[0].empty()) continue;
    // The first line for a name wins; later duplicates, and a second read, change nothing.
    _catalogue.try_emplace(fields[0], SpriteModel{fields[1], fields.size() == 3 ? fields[2] : ""});
  }
}

void SpriteManager::GetSprite(const std::string& spriteKey, const SpriteCallback& callback,
                              bool changeInEvent) {
  // If the variant is missing, the answer is the default sprite, not the plain key's.
  const std::string key = EventVariant(spriteKey, changeInEvent);
  engine::LoadAsset<engine::Sprite>(key).Then(
      this, [this, key, callback](const engine::Loaded<engine::Sprite>& sprite) {
        if (sprite) return callback(sprite.Asset);
        AnswerWithDefault(engine::Format("SpriteManager :: Missing sprite {0}", key), callback);
      });
}

void SpriteManager::GetSpriteFromSpriteAtlas(const std::string& spriteAtlasKey, const std::string& spriteKey,
                                             const SpriteCallback& callback, bool changeInEvent) {
  // The variant changes the name inside the atlas; the atlas key stays the same.
  const std::string key = EventVariant(spriteKey, changeInEvent);
  engine::LoadAsset<engine::SpriteAtlas>(spriteAtlasKey)
      .Then(this, [this, spriteAtlasKey, key, callback](const engine::Loaded<engine::SpriteAtlas>& atlas) {
        if (atlas) return callback(atlas.Asset.GetSprite(key));
        AnswerWithDefault(engine::Format("SpriteManager :: Missing sprite {0}[{1}]", spriteAtlasKey, key),
                          callback);
      });
}

void SpriteManager::GetMappedSprite(const std::string& name, const SpriteCallback& callback,
                                    bool changeInEvent) {
  // The variant is chosen before the lookup, so it needs a catalogue line of its own.
  const std::string key = EventVariant(name, changeInEvent);
  const auto found = _catalogue.find(key);
  if (found == _catalogue.end()) {
    return AnswerWithDefault(engine::Format("SpriteManager :: Missing mapped sprite {0}", key), callback);
  }
  const SpriteModel& model = found->second;
  // `changeInEvent` is left false here and below, or the event's name would be put before the
  // mapped key as well.
  if (model.SpriteAtlasKey.empty()) return GetSprite(model.SpriteKey, callback);
  GetSpriteFromSpriteAtlas(model.SpriteAtlasKey, model.SpriteKey, callback);
}

void SpriteManager::GetDefaultSprite(const SpriteCallback& callback) {
  // Loads directly instead of through `GetSprite`, which would come back here without end if the
  // default itself were missing. The callback runs even when this load fails.
  engine::LoadAsset<engine::Sprite>(DefaultSpriteKey)
      .Then(this, [callback](const engine::Loaded<engine::Sprite>& sprite) { callback(sprite.Asset); });
}

void SpriteManager::AnswerWithDefault(const std::string& error, const SpriteCallback& callback) {
  engine::LogError(error);
  GetDefaultSprite(callback);
}

void SpriteManager::SpriteAtlasRequested(const std::string& key,
                                         const engine::Callback<engine::SpriteAtlas>& callback) {
  LogHelper::Log(engine::Format("Sprite atlas requested. Key: {0}", key));
  engine::LoadAsset<engine::SpriteAtlas>(key).Then(
      this, [callback](const engine::Loaded<engine::SpriteAtlas>& atlas) {
        // There is no default atlas, so after a failed load the callback is not called.
        if (atlas) callback(atlas.Asset);
      });
}

}  // namespace moonmill
