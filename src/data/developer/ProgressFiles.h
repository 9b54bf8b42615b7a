#pragma once

#include "engine/Kernel.h"
#include "engine/ui/TextField.h"

namespace moonmill {

// A developer's controls that keep the whole game in a named progress file and start again from one.
class ProgressFileControls : public engine::Component {
 public:
  // Where the name is typed; an empty field names `FileName`.
  engine::Ref<engine::TextField> FileNameInputField;
  std::string FileName = "progress";

  void Fields(engine::Archive& archive) override;
  void Save();
  // Quits; the next start plays from the file.
  void Load();

 private:
  std::string ChosenName() const;
};

}  // namespace moonmill
