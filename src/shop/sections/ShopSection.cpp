/*
 * Fills a section from its model: the title, the cards and an optional countdown. `Initialize`
 * stores the model and the pool, on which everything else here depends, and then picks one of two
 * timers by the "TimerType" text. Both timers end up in `ShowTimer`, whose label calls
 * `TimerEnded`, and that raises the refresh event and starts the next countdown. Cards come from
 * the pool through `TakeCard` and are filled by `AddCard`.
 */
#include "shop/sections/ShopSection.h"

#include "core/helpers/JsonHelper.h"
#include "core/helpers/TimeHelper.h"
#include "data/player/PlayerManager.h"
#include "engine/ui/Localization.h"
#include "shop/cards/ShopParts.h"
#include "shop/catalogue/ShopManager.h"

namespace moonmill {

namespace {

constexpr const char* PeriodTimer = "OnTriggered";
constexpr const char* DayTimeTimer = "OnDayTime";

}  // namespace

void ShopSection::Fields(engine::Archive& archive) {
  archive("TitleLabel", TitleLabel);
  archive("Timer", Timer);
  archive("TimerLabel", TimerLabel);
}

void ShopSection::Initialize(const ShopSectionModel& sectionModel, engine::Ref<ObjectPool> pool) {
  _sectionModel = sectionModel;
  _pool = pool;
  if (TitleLabel)
    TitleLabel->SetText(engine::Localization::Get(engine::Format("ShopSection_Title_{0}", SectionId())));
  InitializeTimers();
}

void ShopSection::InstantiateItems(engine::Ref<engine::SceneObject> parent) {
  // An item without a card is skipped, and the rest still appear.
  for (const ShopItemModel& item : ShopManager::Instance->GetAllShopItemsForSection(SectionId())) {
    if (const auto card = TakeCard(item, parent)) AddCard(card, item);
  }
}

engine::Ref<ShopGridItem> ShopSection::TakeCard(const ShopItemModel& item,
                                                engine::Ref<engine::SceneObject> parent) {
  const auto object = _pool->GetObjectForType(item.PrefabName, parent);
  if (!object) return {};
  const auto card = object->Get<ShopGridItem>();
  // Without this the useless object would stay under the parent.
  if (!card) _pool->PoolObject(object);
  return card;
}

void ShopSection::AddCard(engine::Ref<ShopGridItem> card, const ShopItemModel& item) {
  // Cards stay out of the pool for good, so each can bear the name of what it sells.
  card->Object().Name = item.Id;
  // The card gets its data before it is switched on.
  card->InitializeShopGridItem(item);
  card->Object().SetActive(true);
}

void ShopSection::InitializeTimers() {
  // Off until `ShowTimer` runs, so a section with another timer type, or with unusable timer data,
  // shows no timer.
  if (Timer) Timer->SetActive(false);
  _timerType = _sectionModel.Data.GetOr("TimerType").ToText();
  if (_timerType == PeriodTimer) ResumePeriod();
  if (_timerType == DayTimeTimer) CountDownToNextDayTime();
}

void ShopSection::ResumePeriod() {
  const auto duration = ShopParts::ReadDuration(_sectionModel.Data);
  if (!duration) return;
  // Set before `TimerEnded` can be called below, since that restarts the countdown from this
  // field.
  _timerDuration = *duration;
  // A period that never started, at time 0, is long over.
  const int64_t end =
      engine::AddClamped(PlayerManager::Instance->GetTimer(SectionId()), int64_t{_timerDuration});
  const int64_t remaining = TimeHelper::GetTimeRemainingUntilEvent(end);
  // However many periods have passed, there is one refresh, and the new period starts now. With a
  // start at 1000, a duration of 600 and a server time of 3000, the end was 1600, so 3000 is
  // stored as the new start.
  if (remaining <= 0) return TimerEnded();
  ShowTimer(remaining);
}

void ShopSection::CountDownToNextDayTime() {
  const auto times =
      JsonHelper::DesarializeObject<std::vector<std::string>>(_sectionModel.Data.GetOr("Times").ToText());
  if (!times || times->empty()) return;

  const engine::DateTime now = TimeHelper::FromUnixTime(TimeHelper::GetTimeInServer());
  int64_t remaining = INT64_MAX;
  for (const std::string& text : *times) {
    engine::DateTime next = now.Date() + engine::DateTime::ParseTimeOfDay(text).value_or(engine::TimeSpan());
    // A time equal to now counts as tomorrow's, so the countdown is never zero. At 21:00, the
    // times 08:00 and 20:00 are 11 and 23 hours away, and 39600 seconds win.
    if (next.ToUnixSeconds() <= now.ToUnixSeconds()) next = next.AddDays(1);
    remaining = std::min(remaining, next.ToUnixSeconds() - now.ToUnixSeconds());
  }
  ShowTimer(remaining);
}

void ShopSection::ShowTimer(int64_t timeRemaining) {
  if (Timer) Timer->SetActive(true);
  if (TimerLabel) TimerLabel->StartTimer(timeRemaining, {this, &ShopSection::TimerEnded});
}

void ShopSection::TimerEnded() {
  OnShopSectionRefreshed.Raise(SectionId());
  // Day times are worked out afresh from the server's clock, so no start is stored for them.
  if (_timerType == DayTimeTimer) return CountDownToNextDayTime();
  // A countdown of no length would end at once, and start again without end.
  if (_timerDuration > 0) ShowTimer(_timerDuration);
  PlayerManager::Instance->SetTimer(SectionId(), TimeHelper::GetTimeInServer());
}

}  // namespace moonmill
