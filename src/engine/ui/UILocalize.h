#pragma once

#include "engine/scene/Component.h"

namespace engine {

// Shows the text of a key on the `Label` beside it, whenever it is enabled or the table changes. With no key
// it leaves the label alone.
class UILocalize : public Component {
 public:
  void Fields(Archive& archive) override;
  void Check(std::vector<std::string>& problems) override;

  const std::string& Key() const { return _key; }
  void SetKey(std::string key);

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Refresh();

  std::string _key;
};

}  // namespace engine
