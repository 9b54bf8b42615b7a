#pragma once

#include "core/startup/LoadableSingleton.h"
#include "engine/skeleton/Skeleton.h"
#include "workers/PocklesModel.h"

namespace moonmill {

// The roster of Pockles.
class PocklesManager : public LoadableSingleton<PocklesManager> {
 public:
  // These give the Pockle's id.
  static inline engine::Event<std::string> OnPockleUnlocked;
  static inline engine::Event<std::string> OnPockleLevelUp;
  static inline engine::Event<std::string> OnPockleRankUp;
  static inline engine::Event<std::string> OnPockleBonusChanged;
  // The generator, and the Pockle chosen to work it.
  static inline engine::Event<std::string, std::string> OnPockleChanged;

  // Null for an id that is not configured.
  std::shared_ptr<PocklesModel> GetPockleModel(const std::string& pockleId) const;
  // Nothing when the current level has no entry for the generator.
  std::optional<std::vector<std::shared_ptr<PocklesModel>>> GetPocklesForGenerator(
      const std::string& generatorId) const;
  // These three are empty when there is none.
  std::string GetGeneratorIdForPockle(const std::string& pockleId) const;
  std::string GetPockleInGenerator(const std::string& generatorId) const;
  std::shared_ptr<PocklesModel> GetPockleModelInGenerator(const std::string& generatorId) const;
  // Dresses the skeleton in the skin of the Pockle's rank.
  void SetPockleRank(engine::Ref<engine::Skeleton> skeleton, const std::string& pockleId) const;

  const std::vector<std::shared_ptr<PocklesModel>>& GetAllPockles() const;
  // -1 below the first rank.
  int32_t GetPockleRankIndex(const std::string& pockleId) const;
  // 0 for a Pockle that is not unlocked.
  int32_t GetPockleLevel(const std::string& pockleId) const;
  // Nothing, with a warning, for a Pockle that is not configured.
  std::optional<int32_t> TryGetPockleCardsLimit(const std::string& pockleId) const;
};

}  // namespace moonmill
