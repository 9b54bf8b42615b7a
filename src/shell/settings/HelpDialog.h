#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"

namespace moonmill {

// Pages through the help texts, which are numbered from 1, and wraps round at either end.
class HelpDialog : public engine::Component {
 public:
  engine::Ref<engine::Label> SubtitleLabel;
  engine::Ref<engine::Label> ContentLabel;
  // Shows the page's own entry of `Pictures`, and hides for a page that has none.
  engine::Ref<engine::Image> Picture;
  std::vector<engine::Sprite> Pictures;
  // Where the player is among the pages: "2/6".
  engine::Ref<engine::Label> PageNumberLabel;

  void Fields(engine::Archive& archive) override;

  void SetPage(int pageIndex);
  void NextPage() { SetPage(_currentPage >= _maxPages ? 1 : _currentPage + 1); }
  void PreviousPage() { SetPage(_currentPage <= 1 ? _maxPages : _currentPage - 1); }

 private:
  void OnStart() override;

  int _currentPage = 1;
  int _maxPages = 0;
};

// Marks the help window.
class HelpWindow : public engine::Component {};

}  // namespace moonmill
