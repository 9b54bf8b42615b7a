/*
 * Plays three pages whose pictures appear one after another, then fades to white and goes back.
 * TurnPage starts RevealPage, which finishes in EndPage; that shows the tap hint and moves _page
 * on. A tap during the reveal stops the routine and finishes the page at once through
 * ShowWholePage and EndPage, while a tap after it turns the page. Once closing has begun, taps do
 * nothing.
 */
#include "tutorials/comic/ComicDialog.h"

#include "core/panels/PanelsEvents.h"
#include "engine/tween/Tweens.h"

namespace moonmill {

namespace {
constexpr int PageCount = 3;
// Serves twice: for the first page's pictures that leave with the second, and for the leading
// positions of the third page that fade out.
constexpr int PicturesToClear = 3;
constexpr engine::Color PictureShown{1, 1, 1, 1};
constexpr engine::Color PictureHidden{1, 1, 1, 0};
}  // namespace

void ComicPageConfiguration::Fields(engine::Archive& archive) {
  archive("DelayPre", DelayPre);
  archive("TriggerNextIn", TriggerNextIn);
  archive("Image", Image);
}

void ComicDialog::Fields(engine::Archive& archive) {
  archive("FirstPageConfiguration", FirstPageConfiguration);
  archive("SecondPageConfiguration", SecondPageConfiguration);
  archive("ThirdPageConfiguration", ThirdPageConfiguration);
  archive("FirstPageAlphaDuration", FirstPageAlphaDuration);
  archive("SecondPageAlphaDuration", SecondPageAlphaDuration);
  archive("ThirdPageAlphaDuration", ThirdPageAlphaDuration);
  archive("SecondPageWhiteAlphaDuration", SecondPageWhiteAlphaDuration);
  archive("WhiteTop", WhiteTop);
  archive("WhiteFadeDuration", WhiteFadeDuration);
  archive("TapToSkip", TapToSkip);
  archive.Action("Tapped", &ComicDialog::Tapped);
}

void ComicDialog::Check(std::vector<std::string>& problems) {
  // The second page reaches into positions 0 to 2 of the first with at(), which throws if there
  // are fewer.
  if (FirstPageConfiguration.size() < PicturesToClear)
    problems.emplace_back("The first page needs three pictures");
  const size_t second = SecondPageConfiguration.size();
  // With two entries, the flash at position 1 would look for a picture at 2; with four, the flash
  // at 3 would look for one at 4.
  if (second == 2 || second == 4) problems.emplace_back("The second page ends on a flash");
}

void ComicDialog::Tapped() {
  if (_closing) return;
  if (!_revealing) return TurnPage();
  // Has to come first: a routine left running would reach EndPage as well and count the page
  // twice.
  StopAllRoutines();
  ShowWholePage();
  EndPage();
}

void ComicDialog::TurnPage() {
  // The hint may still be fading in, and that tween would raise the alpha again after it is set to
  // 0.
  engine::KillTweens(TapToSkip);
  TapToSkip->SetAlpha(0);
  _revealing = true;
  // EndPage raises _page to 3 after the last page, so the next turn closes the comic instead of
  // revealing anything.
  _closing = _page == PageCount;
  if (_closing) {
    engine::FadeTo(WhiteTop, 1, WhiteFadeDuration).OnComplete([] { PanelsEvents::Back(); });
  } else {
    StartRoutine(RevealPage());
  }
}

engine::Routine ComicDialog::RevealPage() {
  const Page& page = CurrentPage();
  const float fade =
      std::array{FirstPageAlphaDuration, SecondPageAlphaDuration, ThirdPageAlphaDuration}[_page];
  // The first page leaves as the second comes, or its last pictures would stand beside the new ones.
  if (_page == 1) {
    for (int position = 0; position < PicturesToClear; ++position)
      engine::ColorTo(FirstPageConfiguration.at(position).Image, PictureHidden, fade);
  }
  for (int position = 0; position < std::ssize(page); ++position) {
    const ComicPageConfiguration& picture = page[position];
    co_await engine::Seconds(picture.DelayPre);
    if (IsFlash(position)) {
      engine::ColorTo(picture.Image, PictureShown, SecondPageWhiteAlphaDuration);
      co_await engine::Seconds(SecondPageWhiteAlphaDuration);
      // The picture appears at once under the full white, and the flash then fades off it. The
      // increment uses up its position, so after the flash at 1 the loop goes on at 3, and the
      // picture's own delays are not used. `picture` still means the flash.
      page.at(++position).Image->Color = PictureShown;
      engine::ColorTo(picture.Image, PictureHidden, SecondPageWhiteAlphaDuration);
    } else {
      engine::ColorTo(picture.Image, FinalColor(position), fade);
    }
    // Counts from the start of the fade, so a value shorter than the fade lets the next picture
    // overlap it.
    co_await engine::Seconds(picture.TriggerNextIn);
  }
  EndPage();
}

void ComicDialog::ShowWholePage() {
  for (int position = 0; position < std::ssize(CurrentPage()); ++position) {
    const auto image = CurrentPage()[position].Image;
    // A flash that was still rising would end white, over its picture.
    if (IsFlash(position)) engine::KillTweens(image);
    image->Color = FinalColor(position);
  }
}

void ComicDialog::EndPage() {
  // After a tap the fades begun in RevealPage may still be running, so they are cut short and the
  // pictures hidden outright.
  if (_page == 1) {
    for (int position = 0; position < PicturesToClear; ++position) {
      engine::KillTweens(FirstPageConfiguration.at(position).Image);
      FirstPageConfiguration.at(position).Image->Color = PictureHidden;
    }
  }
  engine::FadeTo(TapToSkip, 1, 0.4f).With(engine::Ease::InQuart);
  _revealing = false;
  // Moves on only when the page is complete, since CurrentPage and FinalColor depend on it during
  // the reveal.
  ++_page;
}

const ComicDialog::Page& ComicDialog::CurrentPage() const {
  return _page == 0 ? FirstPageConfiguration : _page == 1 ? SecondPageConfiguration : ThirdPageConfiguration;
}

bool ComicDialog::IsFlash(int position) const { return _page == 1 && (position == 1 || position == 3); }

// On the last page, positions 0 to 2 end transparent and position 3 onwards opaque; on the second,
// only the flashes at 1 and 3 end transparent.
engine::Color ComicDialog::FinalColor(int position) const {
  return IsFlash(position) || (_page == 2 && position < PicturesToClear) ? PictureHidden : PictureShown;
}

}  // namespace moonmill
