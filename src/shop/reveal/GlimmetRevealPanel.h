#pragma once

#include <deque>

#include "core/panels/PanelsEvents.h"
#include "data/transactions/TransactionResultModel.h"
#include "engine/Kernel.h"

namespace moonmill {

class LootboxSpineAnimation;
struct GlimmetRevealEntryModel;

// By currency key, item name, "pockle" (all the cards), "points", "speedup" or "production".
using RevealReplacements = engine::OrderedMap<std::string, std::string>;
using RevealQueue = std::deque<std::shared_ptr<const GlimmetRevealEntryModel>>;

// Shows what a grant gave, one thing after another, each until it is tapped away. It grants nothing itself.
class GlimmetRevealPanel : public engine::Component {
 public:
  static constexpr const char* PanelName = "RevealPanel";
  static constexpr const char* FreeBoxAnimationName = "FreeBox";
  static constexpr const char* MultiplePocklesBoxAnimationName = "MultiplePocklesBox";
  static constexpr const char* DecorationBoxAnimationName = "DecorationBox";
  static constexpr const char* BaseAnimationName = "Base";

  // After the completion action, and before the panel closes.
  static inline engine::Event<> OnRevealClosed;

  engine::Ref<LootboxSpineAnimation> FreeBoxSpineAnimation;
  engine::Ref<LootboxSpineAnimation> MultiplePocklesBoxSpineAnimation;
  engine::Ref<LootboxSpineAnimation> DecorationBoxSpineAnimation;
  engine::Ref<LootboxSpineAnimation> BaseSpineAnimation;

  void Fields(engine::Archive& archive) override;

  // Asks the main panel manager for the panel, and runs `OnComplete` and `Populate` just before it shows.
  static void Show(const TransactionResultModel& result, PanelBehavior previousPanelBehavior,
                   const engine::Callback<>& onComplete = {},
                   const RevealReplacements& localizationReplacement = {},
                   const RevealReplacements& animationReplacement = {});

  // Runs once, when the last thing has been tapped away. A later call replaces it.
  void OnComplete(engine::Callback<> onComplete) { _onComplete = std::move(onComplete); }
  // Drops whatever was being shown. With nothing to show, the panel completes as soon as it is on top.
  void Populate(const TransactionResultModel& result, const RevealReplacements& localizationReplacement = {},
                const RevealReplacements& animationReplacement = {});

 private:
  void CacheAnimationsByName();
  void CacheRevealEntries(const TransactionResultModel& result,
                          const RevealReplacements& localizationReplacement,
                          const RevealReplacements& animationReplacement);
  engine::Ref<LootboxSpineAnimation> GetAnimationByName(const std::string& name) const;
  void Reveal();
  void Complete();
  bool IsOnTop() const;
  void OnUpdate() override;

  engine::Callback<> _onComplete;
  RevealQueue _entries;
  engine::OrderedMap<std::string, engine::Ref<LootboxSpineAnimation>> _animationsByName;
  engine::Ref<LootboxSpineAnimation> _running;
  // The queue is done, but going back now would close another panel.
  bool _completeOnceOnTop = false;
};

}  // namespace moonmill
