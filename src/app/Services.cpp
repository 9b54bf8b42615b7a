#include "app/Game.h"
#include "services/cloud/CloudServices.h"

namespace moonmill {

void ProvideServices() {
  // Each is the local one: it does its job on this machine, with no account and no network.
  services::ProvideLocalCloud();
}

}  // namespace moonmill
