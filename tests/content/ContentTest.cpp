#include <map>
#include <set>

#include "app/Game.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentCheck.h"
#include "engine/serial/Types.h"
#include "engine/text/Strings.h"
#include "progression/tasks/ITaskModel.h"
#include "support/EngineTest.h"

namespace {

using Content = support::EngineTest;

TEST_F(Content, EveryReferenceLeadsSomewhere) {
  moonmill::RegisterTypes();
  for (const std::string& problem : engine::CheckContent()) ADD_FAILURE() << problem;
}

void CollectTypes(const engine::Value& value, std::set<std::string>& types) {
  if (value.IsArray()) {
    for (const engine::Value& item : value.Items()) CollectTypes(item, types);
  } else if (value.IsObject()) {
    for (const auto& member : value.Members()) {
      if (member.Key == "$type" && member.Item.IsText()) types.insert(member.Item.AsText());
      CollectTypes(member.Item, types);
    }
  }
}

// A task counts only what its listener hears, and the listeners live in the factory's task scene: a type that
// is registered but not wired up there would take a level's task that never moves.
TEST_F(Content, EveryTaskTypeHasItsListenerInTheTaskScene) {
  moonmill::RegisterTypes();
  const std::string scene = "prefabs/scene/Tasks.json";
  const auto document = engine::Assets::Document(scene);
  ASSERT_TRUE(document) << scene;
  std::set<std::string> wired;
  CollectTypes(*document, wired);
  const std::vector<std::string> components = engine::Types::All().KindNames<engine::Component>();
  const std::vector<std::string> tasks = engine::Types::All().KindNames<moonmill::ITaskModel>();
  ASSERT_FALSE(tasks.empty());
  for (std::string listener : tasks) {
    ASSERT_TRUE(listener.ends_with("TaskModel")) << listener;
    listener.replace(listener.size() - std::string_view("Model").size(), std::string::npos, "Listener");
    EXPECT_TRUE(std::ranges::count(components, listener) == 1) << listener << " is not registered";
    EXPECT_TRUE(wired.contains(listener)) << listener << " is not in " << scene;
  }
}

// A map spot's reveal shows the spot as the map draws it: the gem mine, and each of the five whose prize is
// coins.
TEST_F(Content, EveryMapSpotRevealsWithItsOwnPicture) {
  const auto sprites = engine::Assets::Document("sprites.json");
  ASSERT_TRUE(sprites);
  std::map<std::string, std::string> spots{{"item_icon_gems_1", "map_special_building"}};
  for (int number = 1; number <= 5; ++number)
    spots.emplace(engine::Format("item_icon_potions_{0}", number), engine::Format("map_spot_{0}", number));
  for (const auto& [revealed, drawn] : spots) {
    const engine::Value* picture = sprites->Find(revealed);
    ASSERT_TRUE(picture && sprites->Find(drawn)) << revealed;
    EXPECT_EQ(*picture, *sprites->Find(drawn)) << revealed;
  }
}

}  // namespace
