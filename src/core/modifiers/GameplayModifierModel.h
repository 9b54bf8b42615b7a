#pragma once

#include "core/helpers/Guid.h"
#include "engine/serial/Archive.h"

namespace moonmill {

// A configured production rule. Two modifiers are the same only if they are the same object.
class GameplayModifierModel {
 public:
  std::string Id = NewGuid();
  // Modifiers of one group add their bonuses; groups, and modifiers without one, multiply.
  std::string Group;
  // Marks the modifiers of one origin, so that they can be removed together.
  std::string Tag;

  virtual ~GameplayModifierModel() = default;
  virtual void Fields(engine::Archive& archive) {
    archive("Id", Id);
    archive("Group", Group);
    archive("Tag", Tag);
  }

  // Keeps the `Id`.
  virtual std::shared_ptr<GameplayModifierModel> Clone() const = 0;
  virtual void Apply() = 0;
  // Does not ask whether the modifier was applied.
  virtual void Undo() = 0;
  virtual double GetValue() const = 0;
};

using GameplayModifierList = std::vector<std::shared_ptr<GameplayModifierModel>>;

}  // namespace moonmill
