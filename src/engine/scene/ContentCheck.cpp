#include "engine/scene/ContentCheck.h"

#include "engine/assets/Assets.h"
#include "engine/scene/System.h"
#include "engine/scene/Templates.h"
#include "engine/scene/TreeBuilder.h"

namespace engine {

std::vector<std::string> CheckContent() {
  Templates& templates = SystemOf<Templates>();
  TreeBuilder builder(true);
  const auto attempt = [&](const std::function<void()>& work) {
    try {
      work();
    } catch (const ReadError& error) {
      builder.Problems.emplace_back(error.what());
    }
  };

  for (const std::string& name : Assets::Keys("scenes", ".json")) {
    attempt([&] { builder.Build(*templates.OfScene(name)); });
  }
  std::set<std::string> unchecked;
  for (const std::string& key : Assets::Keys("prefabs", ".json")) {
    attempt([&] {
      templates.OfPrefab(key);
      unchecked.insert(key);
    });
  }
  // One that is only ever nested may refer to its surroundings, and is checked as a part of them. Building
  // a prefab can show that another is wanted on its own.
  const auto standsAlone = [&](const std::string& key) {
    return !templates.Nested.contains(key) || templates.Named.contains(key);
  };
  for (;;) {
    const auto next = std::find_if(unchecked.begin(), unchecked.end(), standsAlone);
    if (next == unchecked.end()) return builder.Problems;
    builder.Build(*templates.OfPrefab(unchecked.extract(next).value()));
  }
}

}  // namespace engine
