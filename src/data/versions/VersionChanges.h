#pragma once

#include "data/versions/VersionChangeBehaviour.h"

namespace moonmill {

// Spares earlier players the tutorials and popups that came with this version.
class V0_10 : public VersionChangeBehaviour {
 public:
  V0_10() : VersionChangeBehaviour("0.10", "") {}
  void Upgrade() override;
};

class V0_11 : public VersionChangeBehaviour {
 public:
  V0_11() : VersionChangeBehaviour("0.11", "0.10") {}
};

class V0_12 : public VersionChangeBehaviour {
 public:
  V0_12() : VersionChangeBehaviour("0.12", "0.11") {}
};

// Marks the owned Pockles as seen.
class V0_12_1 : public VersionChangeBehaviour {
 public:
  V0_12_1() : VersionChangeBehaviour("0.12.1", "0.12") {}
  void Upgrade() override;
};

// Marks the unlock animations of the owned Pockles as shown.
class V0_13 : public VersionChangeBehaviour {
 public:
  V0_13() : VersionChangeBehaviour("0.13", "0.12.1") {}
  void Upgrade() override;
};

// Caps Pockle levels and starts the lifetime amounts. From this version on, a rank uses up its cards.
class V0_14 : public VersionChangeBehaviour {
 public:
  V0_14() : VersionChangeBehaviour("0.14", "0.13") {}
  void Upgrade() override;
};

}  // namespace moonmill
