/*
 * Scrolls the list by moving it to an offset worked out from the sections above the target.
 * Initialize collects the layout and the sections, and ScrollToSection relies on both, giving up
 * with a warning if the id, the scroll view or the layout is missing.
 */
#include "shop/screen/ShopScrollToSection.h"

#include "data/errors/ErrorReportManager.h"
#include "shop/sections/ShopSection.h"

namespace moonmill {

void ShopScrollToSection::Initialize() {
  _layout = Object().Get<VerticalLayoutGroup>();
  // Inactive sections are collected too, since whether one takes up room is decided at each
  // scroll.
  _sections = Object().GetAllInChildren<ShopSection>(engine::Include::Inactive);
}

void ShopScrollToSection::ScrollToSection(const std::string& sectionId) {
  const auto reports = ErrorReportManager::Instance;
  if (sectionId.empty())
    return ErrorReportManagerExtension::LogWarning(reports,
                                                   "Unable to scroll to section. Null or empty section id");
  if (!ShopScrollRect)
    return ErrorReportManagerExtension::LogWarning(reports,
                                                   "Unable to scroll to section. Null inspector reference");
  if (!_layout)
    return ErrorReportManagerExtension::LogWarning(
        reports, "Unable to scroll to section. Null rect transform instance");

  // Clamped for a frame, so that a section near the end does not spring back.
  ShopScrollRect->Movement = engine::ScrollMovement::Clamped;
  // Momentum left from a drag would carry the list away from the position set below.
  ShopScrollRect->StopMovement();
  // The heights read below are right only once the layout is up to date.
  _layout->Rebuild();
  float offset = 0;
  for (const auto& section : _sections) {
    if (section->SectionId() == sectionId) break;
    // Active sections of height 300 and 200 above the target, with a spacing of 10, give 310 + 210
    // = 520.
    if (section->Object().ActiveSelf()) offset += section->Object().LocalRect().Height() + _layout->Spacing;
  }
  engine::Vec3 position = Object().Position();
  position.Y = offset;
  Object().SetPosition(position);
  engine::Post({this, [this] { ShopScrollRect->Movement = engine::ScrollMovement::Elastic; }});
}

}  // namespace moonmill
