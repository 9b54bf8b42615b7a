#pragma once

namespace moonmill {

// What a new player is given: a Pockle and ten units for the first machine. Neither half is given twice.
struct FirstMachineGift {
  static void GivePockle();
  static void GiveUnits();
};

}  // namespace moonmill
