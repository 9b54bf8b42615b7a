#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// A panel that sells one item for real money.
class MapOfferDialog : public engine::Component {
 public:
  // When the reveal of a purchase made here is over.
  static inline engine::Event<> OnPurchaseSuccessCallback;

  // Its opener calls this just before it shows, having set the origin on the panel's card.
  void Initialize();
};

}  // namespace moonmill
