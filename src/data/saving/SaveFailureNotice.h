#pragma once

#include <system_error>

#include "engine/Kernel.h"
#include "engine/ui/Label.h"

namespace moonmill {

// While saves fail, tells the player that progress is not being kept, and why. It goes at the next save that
// works.
class SaveFailureNotice : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Notice;
  engine::Ref<engine::Label> Label;

  void Fields(engine::Archive& archive) override;

  // The text that names the cause.
  static std::string TextKey(const std::error_code& error);

 private:
  void OnCreate() override;
  void Show(const std::error_code& error);
};

}  // namespace moonmill
