#pragma once

#include "core/pools/ObjectPool.h"
#include "shop/cards/ShopGridItem.h"

namespace moonmill {

// A titled group of cards. It may count down to its next refresh: after a fixed period ("OnTriggered") or at
// set times of the server's day ("OnDayTime").
class ShopSection : public engine::Component {
 public:
  static inline engine::Event<std::string> OnShopSectionRefreshed;

  engine::Ref<engine::Label> TitleLabel;
  engine::Ref<engine::SceneObject> Timer;
  engine::Ref<moonmill::TimerLabel> TimerLabel;

  void Fields(engine::Archive& archive) override;

  // Each kind calls this one first, and then makes its cards.
  virtual void Initialize(const ShopSectionModel& sectionModel, engine::Ref<ObjectPool> pool);
  const std::string& SectionId() const { return _sectionModel.Id; }
  const ShopSectionModel& SectionModel() const { return _sectionModel; }

 protected:
  ShopSection() = default;

  virtual void TimerEnded();
  virtual void ShowTimer(int64_t timeRemaining);
  virtual void InstantiateItems(engine::Ref<engine::SceneObject> parent);
  // Empty, with the object back in the pool, when the item's prefab is no card.
  engine::Ref<ShopGridItem> TakeCard(const ShopItemModel& item, engine::Ref<engine::SceneObject> parent);
  void AddCard(engine::Ref<ShopGridItem> card, const ShopItemModel& item);

 private:
  void InitializeTimers();
  void ResumePeriod();
  void CountDownToNextDayTime();

  ShopSectionModel _sectionModel;
  engine::Ref<ObjectPool> _pool;
  int32_t _timerDuration = 0;
  std::string _timerType;
};

}  // namespace moonmill
