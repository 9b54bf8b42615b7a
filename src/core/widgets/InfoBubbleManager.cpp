/*
 * Lends bubbles from the pool and lists those on show, so that an id is not shown twice. A bubble
 * leaves the list through `RemoveFromShowing`, which its dialog calls after shrinking and a forced
 * hide calls directly, or by being found destroyed. Lookups go through `FindShowing`, which clears
 * out destroyed bubbles first.
 */
#include "core/widgets/InfoBubbleManager.h"

#include <algorithm>

namespace moonmill {

engine::Ref<engine::SceneObject> InfoBubbleManager::TriggerInfoBubble(const std::string& assetName,
                                                                      const std::string& id,
                                                                      engine::Ref<engine::SceneObject> parent,
                                                                      std::string_view text, float offsetX,
                                                                      float offsetY) {
  if (!Pool || FindShowing(id)) return {};
  const InfoBubbleModel model{id, Pool->GetObjectForType(assetName, parent)};
  if (!model.Bubble) return {};
  // The pooled asset must carry an `InfoBubbleDialog`, as the result is used unchecked.
  model.Bubble->Get<InfoBubbleDialog>()->TriggerNotification(model, {offsetX, offsetY}, text);
  _showing.push_back(model);
  return model.Bubble;
}

void InfoBubbleManager::ForceHideInfoBubble(const std::string& id, bool withAnimation) {
  // A copy, so it stays valid when the entry is erased below.
  const std::optional<InfoBubbleModel> model = FindShowing(id);
  if (!model) return;
  const auto dialog = model->Bubble->Get<InfoBubbleDialog>();
  if (withAnimation) {
    // The id stays taken until the shrinking ends, so a new bubble with it is refused until then.
    dialog->HideNotification();
    return;
  }
  // Stopped before it goes back to the pool, so that no leftover tween or call acts on its next
  // use. The zero scale lets that use grow from nothing, as it does after an animated hide.
  dialog->StopAnimating();
  model->Bubble->SetScale({});
  RemoveFromShowing(*model);
}

void InfoBubbleManager::RemoveFromShowing(const InfoBubbleModel& bubble) {
  if (Pool) Pool->PoolObject(bubble.Bubble);
  // Must not be given a reference into `_showing`, since erasing shifts the entries while their
  // ids are still being compared.
  std::erase_if(_showing, [&](const InfoBubbleModel& showing) { return showing.Id == bubble.Id; });
}

std::optional<InfoBubbleModel> InfoBubbleManager::FindShowing(const std::string& id) {
  // A bubble destroyed along with its parent must not hold its id for ever.
  std::erase_if(_showing, [](const InfoBubbleModel& showing) { return !showing.Bubble; });
  const auto found = std::ranges::find(_showing, id, &InfoBubbleModel::Id);
  return found == _showing.end() ? std::nullopt : std::optional(*found);
}

}  // namespace moonmill
