#pragma once

#include "engine/Kernel.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contacts.h"
#include "engine/tween/Tween.h"

namespace moonmill {

// A piece that falls into this hat comes out of another. Leave that one without a destination.
class HatPortal : public engine::Component, public engine::TriggerListener {
 public:
  // The name of the other hat's object.
  std::string DestinationName;

  void Fields(engine::Archive& archive) override { archive("DestinationName", DestinationName); }

  void OnTriggerEnter(engine::Collider& other) override;

 private:
  void OnEnable() override;

  void Play();

  engine::Ref<HatPortal> _destinationHatPortal;
  engine::Tween _bob;
  bool _initialized = false;
};

}  // namespace moonmill
