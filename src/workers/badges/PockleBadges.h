#pragma once

#include "workers/badges/PockleBadge.h"

namespace moonmill {

// A badge on a Pockle's icon, initialised with the Pockle's id.
class PockleIconGridItemNotification : public PockleBadge {};

class NewPockleGridItemNotification : public PockleIconGridItemNotification {
 public:
  bool Try() const override;
  int GetPriority() const override { return 4; }
};

class SelectedPockleGridItemNotification : public PockleIconGridItemNotification {
 public:
  bool Try() const override;
  int GetPriority() const override { return 4; }
};

class PromotePockleGridItemNotification : public PockleIconGridItemNotification {
 public:
  bool Try() const override;
  int GetPriority() const override { return 1; }
};

class LevelUpPockleGridItemNotification : public PockleIconGridItemNotification {
 public:
  bool Try() const override;
  int GetPriority() const override { return 0; }
};

// A badge on a machine's panel, initialised with the generator's id.
class GameplayGridItemNotification : public PockleBadge {
 protected:
  // Whether the player could open this machine's Pockles.
  bool IsOpen() const;
  // Empty when the machine is not open, or has none.
  std::string Worker() const;
};

class SwitchPockleWorkshopNotification : public GameplayGridItemNotification {
 public:
  bool Try() const override;
  int GetPriority() const override { return 2; }
};

class PromotePockleWorkshopNotification : public GameplayGridItemNotification {
 public:
  bool Try() const override;
  int GetPriority() const override { return 1; }
};

class LevelUpPockleWorkshopNotification : public GameplayGridItemNotification {
 public:
  bool Try() const override;
  int GetPriority() const override { return 0; }
};

}  // namespace moonmill
