#include <set>

#include "app/Game.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentCheck.h"
#include "engine/serial/Types.h"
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

}  // namespace
