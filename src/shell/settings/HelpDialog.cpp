/*
 * Draws one help page at a time: the start and both page buttons go through SetPage, which renews
 * the texts, the counter and the picture together. The number of pages comes from title data and
 * is read before the first page is drawn, so the counter already has its total.
 */
#include "shell/settings/HelpDialog.h"

#include "data/title/TitleManager.h"
#include "engine/serial/NumberText.h"
#include "engine/text/Strings.h"
#include "engine/ui/Localization.h"

namespace moonmill {

void HelpDialog::Fields(engine::Archive& archive) {
  archive("SubtitleLabel", SubtitleLabel);
  archive("ContentLabel", ContentLabel);
  archive("Picture", Picture);
  archive("Pictures", Pictures);
  archive("PageNumberLabel", PageNumberLabel);
  archive.Action("NextPage", &HelpDialog::NextPage);
  archive.Action("PreviousPage", &HelpDialog::PreviousPage);
}

void HelpDialog::SetPage(int pageIndex) {
  _currentPage = pageIndex;
  SubtitleLabel->SetText(engine::Localization::Get(engine::Format("HelpDialog_Subtitle_{0}", pageIndex)));
  ContentLabel->SetText(engine::Localization::Get(engine::Format("HelpDialog_Content_{0}", pageIndex)));
  if (PageNumberLabel) PageNumberLabel->SetText(engine::Format("{0}/{1}", pageIndex, _maxPages));
  if (!Picture) return;
  // Pages count from 1 and the list from 0: with two pictures, page 2 takes entry 1 and page 3
  // hides the image.
  const bool pictured = pageIndex >= 1 && static_cast<size_t>(pageIndex) <= Pictures.size();
  Picture->Object().SetActive(pictured);
  if (pictured) Picture->Sprite = Pictures[pageIndex - 1];
}

void HelpDialog::OnStart() {
  _maxPages = engine::ParseInt32(TitleManager::Instance->GetFromTitleData("help_pages")).value_or(0);
  SetPage(_currentPage);
}

}  // namespace moonmill
