#pragma once

#include "engine/Kernel.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"

namespace moonmill {

// One picture of a page.
struct ComicPageConfiguration {
  float DelayPre = 0;
  // From its reveal to the next picture.
  float TriggerNextIn = 0;
  engine::Ref<engine::Image> Image;

  void Fields(engine::Archive& archive);
};

// The three pages that open a new game. A tap shows the rest of a page, and the next one turns it.
class ComicDialog : public engine::Component {
 public:
  using Page = std::vector<ComicPageConfiguration>;

  Page FirstPageConfiguration;
  // Positions 1 and 3 are white flashes, each of which brings the picture after it.
  Page SecondPageConfiguration;
  // Positions 0 to 2 fade out: they clear the page before.
  Page ThirdPageConfiguration;
  float FirstPageAlphaDuration = 0;
  float SecondPageAlphaDuration = 0;
  float ThirdPageAlphaDuration = 0;
  float SecondPageWhiteAlphaDuration = 0;
  engine::Ref<engine::Image> WhiteTop;
  float WhiteFadeDuration = 0;
  engine::Ref<engine::CanvasGroup> TapToSkip;

  void Fields(engine::Archive& archive) override;
  void Check(std::vector<std::string>& problems) override;

  void Tapped();

 private:
  void OnStart() override { TurnPage(); }
  void TurnPage();
  engine::Routine RevealPage();
  void ShowWholePage();
  void EndPage();
  const Page& CurrentPage() const;
  bool IsFlash(int position) const;
  engine::Color FinalColor(int position) const;

  int _page = 0;
  bool _revealing = false;
  bool _closing = false;
};

}  // namespace moonmill
