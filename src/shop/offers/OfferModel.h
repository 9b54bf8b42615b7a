#pragma once

#include "core/prerequisites/PrerequisiteHelper.h"
#include "data/costs/ICost.h"
#include "data/player/PlayerItemModel.h"
#include "data/transactions/ITransaction.h"

namespace moonmill {

// The areas in which an offer appears, each named by a placer's `AreaId`.
struct OfferShowModeModel {
  std::vector<std::string> ShowBadge;
  std::vector<std::string> ShowPopup;
  std::vector<std::string> ShowFeatured;

  void Fields(engine::Archive& archive) {
    archive("ShowBadge", ShowBadge);
    archive("ShowPopup", ShowPopup);
    archive("ShowFeatured", ShowFeatured);
  }
};

// A reward for a price, on sale while its prerequisites hold.
struct OfferModel {
  std::string Id;
  std::shared_ptr<ITransaction> Reward;
  // Null for a gift.
  std::shared_ptr<ICost> Cost;
  PrerequisiteList Prereqs;
  OfferShowModeModel ShowMode;
  // Limits nothing: a popup returns at every check unless a prerequisite stops it.
  float Interval = 0;
  // The panel of a popup, or the pooled object of a badge.
  std::string PrefabName;
  CustomData Data;

  void Fields(engine::Archive& archive) {
    archive("Id", Id);
    archive("Reward", Reward);
    archive("Cost", Cost);
    archive("Prereqs", Prereqs);
    archive("ShowMode", ShowMode);
    archive("Interval", Interval);
    archive("PrefabName", PrefabName);
    archive("Data", Data);
  }

  bool IsOfferValid() const { return PrerequisiteHelper::CheckPrerequisites(Prereqs); }
};

// The document "offers". Where one offer is wanted, the first that fits wins.
struct OffersModel {
  std::vector<OfferModel> Offers;
  CustomData Data;

  void Fields(engine::Archive& archive) {
    archive("Offers", Offers);
    archive("Data", Data);
  }
};

}  // namespace moonmill
