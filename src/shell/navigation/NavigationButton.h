#pragma once

#include "core/layout/HorizontalLayoutGroup.h"
#include "engine/Kernel.h"
#include "engine/ui/LayoutElement.h"

namespace moonmill {

// One screen's button on the navigation bar.
class NavigationButton : public engine::Component {
 public:
  // All are optional.
  engine::Ref<engine::SceneObject> SelectedMark;
  engine::Ref<HorizontalLayoutGroup> ParentLayoutGroup;
  engine::Ref<engine::LayoutElement> LayoutElement;

  void Fields(engine::Archive& archive) override {
    archive("SelectedMark", SelectedMark);
    archive("ParentLayoutGroup", ParentLayoutGroup);
    archive("LayoutElement", LayoutElement);
    archive.Action("OnClick", &NavigationButton::OnClick);
  }

  virtual void OnClick() = 0;
  virtual void Refresh() = 0;
  virtual bool IsSelected() const = 0;
  virtual bool ShouldBeActive() const = 0;
  virtual bool IsContentActive() const = 0;

 protected:
  // Takes or gives up this button's place in the row.
  void RebuildBar(bool ignoreLayout) {
    if (LayoutElement) LayoutElement->IgnoreLayout = ignoreLayout;
    if (ParentLayoutGroup) ParentLayoutGroup->Rebuild();
  }
};

}  // namespace moonmill
