#pragma once

#include "engine/Kernel.h"

namespace moonmill {

// Offers a pack once, on the first level, after a reveal has closed.
class PackSurface : public engine::Component {
 protected:
  PackSurface(std::string packId, std::string panelName)
      : _packId(std::move(packId)), _panelName(std::move(panelName)) {}

  // Whether the player has come far enough for this pack.
  virtual bool IsPlayerReady() const = 0;
  virtual void BeforeShow() {}

 private:
  void OnEnable() override;
  void OnDisable() override;
  void RevealClosed();
  void ShowPack();

  std::string _packId;
  std::string _panelName;
};

class SurfaceStarterPack : public PackSurface {
 public:
  SurfaceStarterPack() : PackSurface("starter_pack", "StarterPackDialog") {}

 private:
  bool IsPlayerReady() const override;
  void BeforeShow() override;
};

class SurfaceEpicManagerPack : public PackSurface {
 public:
  SurfaceEpicManagerPack() : PackSurface("epic_manager", "EpicManagerOfferDialog") {}

 private:
  bool IsPlayerReady() const override;
};

}  // namespace moonmill
