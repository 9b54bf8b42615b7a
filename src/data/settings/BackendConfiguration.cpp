/*
 * Ties the back-end settings to their archive names and gives the rest of the program one way to
 * reach them. Callers of `BackendSettings` need not care whether the SDK manager exists yet.
 */
#include "data/settings/BackendConfiguration.h"

#include "core/configuration/SdkManager.h"

namespace moonmill {

void DunmoreCertificateModel::Fields(engine::Archive& archive) {
  archive("PublicKey", PublicKey);
  archive("AuthorityFile", AuthorityFile);
}

void AwstBackendConfiguration::Fields(engine::Archive& archive) {
  archive("AppName", AppName);
  archive("EndpointURL", EndpointURL);
  archive("Certificate", Certificate);
}

void FirebaseBackendConfiguration::Fields(engine::Archive& archive) {
  archive("StorageUrl", StorageUrl);
  archive("AuthTimeout", AuthTimeout);
  archive("StorageTimeout", StorageTimeout);
}

void BackendConfiguration::Fields(engine::Archive& archive) {
  archive("SecondsBetweenPlayerDataLocalSaves", SecondsBetweenPlayerDataLocalSaves);
  archive("UseAwsBackend", UseAwsBackend);
  archive("AwsBackendConfiguration", AwsBackendConfiguration);
  archive("UseFirebaseBackend", UseFirebaseBackend);
  archive("FirebaseBackendConfiguration", FirebaseBackendConfiguration);
}

const BackendConfiguration& BackendSettings() {
  // Static, so that the returned reference stays valid after the call.
  static const BackendConfiguration defaults;
  const auto& sdk = SdkManager::Instance;
  // Each test guards the next dereference. The result is the live section, not a copy, so it must
  // not be kept beyond the configuration's life.
  const bool configured = sdk && sdk->Configuration && sdk->Configuration->BackendConfiguration;
  return configured ? *sdk->Configuration->BackendConfiguration : defaults;
}

}  // namespace moonmill
