/*
 * Plays through a purchase with a sheet on the screen. Purchase opens the sheet and keeps an
 * unanswered reply; a button or the back action leads to Answer, which takes that reply and posts
 * its delivery for later. The sheet stays until delivery, and while it does further purchases are
 * refused.
 */
#include "services/store/LocalStore.h"

#include "engine/input/ExclusiveInput.h"
#include "engine/scene/Scenes.h"
#include "engine/serial/NumberText.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "services/ServiceMode.h"

namespace services {

namespace {

std::string PriceOf(const StoreProduct& product) {
  // A price of 499 reads "$4.99". Dividing by 100.0 rather than 100 keeps the cents.
  return "$" + engine::FormatNumber(product.Price / 100.0, "F2");
}

}  // namespace

std::optional<std::string> LocalStore::PriceText(const std::string& sku) const {
  const auto product = std::ranges::find(_products, sku, &StoreProduct::Sku);
  return product == _products.end() ? std::nullopt : std::optional(PriceOf(*product));
}

engine::Reply<PurchaseResult> LocalStore::Purchase(const std::string& productName) {
  using Reply = engine::Reply<PurchaseResult>;
  const auto product = std::ranges::find(_products, productName, &StoreProduct::Name);
  if (product == _products.end()) return Reply::Of({productName, "The store does not sell this product"});
  if (_sheet) return Reply::Of({productName, "Another purchase is under way"});

  OpenSheet(*product);
  _productName = productName;
  // The caller gets a copy of the reply that is kept here for Answer.
  return _unanswered.emplace();
}

void LocalStore::OpenSheet(const StoreProduct& product) {
  _sheet = engine::Instantiate(engine::Prefab("store/StoreSheet"));
  // The purchase may outlast the scene it began in, and Answer still needs the sheet's objects.
  engine::Scenes::KeepAcrossScenes(*_sheet);
  _sheet->FindBelow("Product")->Get<engine::Label>()->SetText(product.Title);
  _sheet->FindBelow("Price")->Get<engine::Label>()->SetText(PriceOf(product));
  _sheet->FindBelow("StoreBuy")->Get<engine::Button>()->OnClick.Add(this, &LocalStore::Buy);
  _sheet->FindBelow("StoreCancel")->Get<engine::Button>()->OnClick.Add(this, &LocalStore::Cancel);
  _sheet->Get<engine::ExclusiveInput>()->OnBack.Add(this, &LocalStore::Cancel);
}

void LocalStore::Buy() {
  // The player's Buy ends as the store's service mode says. Cancelling does not look at the mode.
  switch (ModeOf(Service::Store)) {
    case ServiceMode::Ok:
      return Answer("");
    case ServiceMode::Fail:
      return Answer("The purchase was declined");
    case ServiceMode::Stall:
      return Answer("The store did not answer", GiveUpSeconds);
    case ServiceMode::Offline:
      return Answer("The store cannot be reached");
  }
}

void LocalStore::Answer(const std::string& error, double afterSeconds) {
  // The first answer empties _unanswered, so another click or a back action during the wait does
  // nothing.
  if (!_unanswered) return;
  _sheet->FindBelow("Choices")->SetActive(false);
  _sheet->FindBelow("Waiting")->SetActive(true);
  // Reply and result are captured by value, so the delivery does not depend on members that the
  // next purchase overwrites.
  const auto deliver = [this, reply = *std::exchange(_unanswered, {}),
                        result = PurchaseResult{_productName, error}] {
    _sheet->SetActive(false);
    // _sheet is cleared before the reply is delivered, so whoever receives the answer can start
    // another purchase straight away.
    engine::Destroy(std::exchange(_sheet, {}));
    reply.Deliver(result);
  };
  engine::Post({this, deliver}, afterSeconds);
}

}  // namespace services
