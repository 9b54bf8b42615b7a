#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace moonmill {

// One thing for the reveal panel to show.
struct GlimmetRevealEntryModel {
  std::string AnimationName;
  std::string SpriteKey;
  // The finished text under the icon.
  std::string Localization;
  // The balance to which icons fly when the entry is tapped away; empty for none.
  std::string FlyingResourceKey;
  float LocalizationOffsetY = 0;

  GlimmetRevealEntryModel() = default;
  GlimmetRevealEntryModel(std::string animationName, std::string spriteKey, std::string localization,
                          std::string flyingResourceKey = "", float localizationOffsetY = 0)
      : AnimationName(std::move(animationName)),
        SpriteKey(std::move(spriteKey)),
        Localization(std::move(localization)),
        FlyingResourceKey(std::move(flyingResourceKey)),
        LocalizationOffsetY(localizationOffsetY) {}
  virtual ~GlimmetRevealEntryModel() = default;
};

// The cards of one Pockle.
struct PockleEntry {
  std::string PockleId;
  std::string SpriteKey;
  bool IsNew = false;
  int32_t Amount = 0;
};

// All the Pockle cards of one grant, which come out of one box. New Pockles come first.
class GlimmetRevealPockleEntryModel : public GlimmetRevealEntryModel {
 public:
  void SetAnimationName(std::string name) { AnimationName = std::move(name); }

  void Add(std::string pockleName, std::string spriteKey, bool isNew, int32_t amount) {
    const auto place = isNew ? std::ranges::find(_entries, false, &PockleEntry::IsNew) : _entries.end();
    _entries.insert(place, {std::move(pockleName), std::move(spriteKey), isNew, amount});
  }

  int GetEntriesAmount() const { return static_cast<int>(_entries.size()); }
  // These throw for an index outside the list.
  const std::string& GetPockleId(int index) const { return _entries.at(index).PockleId; }
  const std::string& GetSpriteKey(int index) const { return _entries.at(index).SpriteKey; }
  bool GetIfIsNew(int index) const { return _entries.at(index).IsNew; }
  int32_t GetPockleAmountGraned(int index) const { return _entries.at(index).Amount; }

  void SetTotalAmountToPull(int32_t amount) { _totalAmountToPull = amount; }
  int32_t GetTotalAmountToPull() const { return _totalAmountToPull; }

 private:
  std::vector<PockleEntry> _entries;
  int32_t _totalAmountToPull = 0;
};

}  // namespace moonmill
