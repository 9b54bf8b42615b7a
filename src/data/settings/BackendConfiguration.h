#pragma once

#include "core/configuration/BaseConfiguration.h"

namespace moonmill {

// Which server the web endpoint must be.
struct DunmoreCertificateModel {
  // The server's RSA key as hexadecimal DER. While it is empty no server is accepted.
  std::string PublicKey;
  // A PEM file, for an endpoint whose certificate the system's authorities did not issue.
  std::string AuthorityFile;

  void Fields(engine::Archive& archive);
};

struct AwstBackendConfiguration : BaseConfiguration {
  std::string AppName;
  std::string EndpointURL;
  DunmoreCertificateModel Certificate;

  void Fields(engine::Archive& archive);
};

struct FirebaseBackendConfiguration : BaseConfiguration {
  std::string StorageUrl;
  // Both in milliseconds.
  int AuthTimeout = 6000;
  int StorageTimeout = 6000;

  void Fields(engine::Archive& archive);
};

struct BackendConfiguration : BaseConfiguration {
  float SecondsBetweenPlayerDataLocalSaves = 60;
  bool UseAwsBackend = false;
  std::optional<AwstBackendConfiguration> AwsBackendConfiguration;
  bool UseFirebaseBackend = false;
  moonmill::FirebaseBackendConfiguration FirebaseBackendConfiguration;

  void Fields(engine::Archive& archive);
};

// The back-end section of the running game's SDK configuration; the defaults when it has none.
const BackendConfiguration& BackendSettings();

}  // namespace moonmill
