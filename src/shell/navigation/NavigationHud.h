#pragma once

#include <typeinfo>
#include <vector>

#include "core/startup/Singleton.h"
#include "shell/navigation/NavigationButton.h"

namespace moonmill {

// The bar at the bottom. Its buttons are found by their exact class.
class NavigationHud : public Singleton<NavigationHud> {
 public:
  std::vector<engine::Ref<NavigationButton>> NavigationButtons;

  void Fields(engine::Archive& archive) override { archive("NavigationButtons", NavigationButtons); }

  void ForceRefreshHud();

  // As if every such button were tapped.
  template <class ButtonType>
  void SelectButtonOfType() {
    SelectButtonOfType(typeid(ButtonType));
  }
  void SelectButtonOfType(const std::type_info& buttonType);

  template <class ButtonType>
  bool IsButtonOfTypeActive() const {
    return IsButtonOfTypeActive(typeid(ButtonType));
  }
  bool IsButtonOfTypeActive(const std::type_info& buttonType) const;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace moonmill
