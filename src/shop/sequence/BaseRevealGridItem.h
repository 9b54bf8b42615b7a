/*
 * Declares a component that shows an id and an amount. `Populate` calls the two virtual setters,
 * and both end in `Write`, which holds the one check for a missing label.
 */
#pragma once

#include "engine/Kernel.h"
#include "engine/ui/Label.h"

namespace moonmill {

// One entry of a `RevealPanel`.
class BaseRevealGridItem : public engine::Component {
 public:
  engine::Ref<engine::Label> Name;
  engine::Ref<engine::Label> Amount;

  void Fields(engine::Archive& archive) override;

  virtual void Populate(const std::string& id, double value);
  virtual void SetName(const std::string& text) { Write(Name, text); }
  virtual void SetAmount(const std::string& text) { Write(Amount, text); }

 private:
  static void Write(engine::Ref<engine::Label> label, const std::string& text);
};

}  // namespace moonmill
