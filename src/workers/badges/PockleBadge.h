#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// A badge that a handler may show: it says whether it applies, and how much it matters.
class PockleBadge : public engine::Component {
 public:
  engine::Ref<engine::SceneObject> Content;

  void Fields(engine::Archive& archive) override { archive("Content", Content); }

  // Negative when this one goes first, that is, has the higher priority.
  virtual int CompareTo(const PockleBadge& other) const { return other.GetPriority() - GetPriority(); }
  virtual void Initialize(const std::string& id) { _id = id; }
  // The Pockle or the generator that the badge is about.
  const std::string& Subject() const { return _id; }
  virtual bool Try() const = 0;
  virtual int GetPriority() const = 0;

  void EnableNoticiation(bool value) {
    if (Content) Content->SetActive(value);
  }
  bool IsEnable() const { return Content && Content->ActiveSelf(); }

 protected:
  std::string _id;
};

}  // namespace moonmill
