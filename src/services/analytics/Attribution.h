#pragma once

#include "engine/base/OrderedMap.h"
#include "engine/base/Ref.h"
#include "services/analytics/Journal.h"

namespace services {

class AttributionListener {
 public:
  virtual ~AttributionListener() = default;

  // A JSON object that says where the install came from.
  virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
  virtual void OnConversionDataFail(const std::string& error) = 0;
  virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
  virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
};

// A client for install attribution.
class Attribution {
 public:
  using Parameters = engine::OrderedMap<std::string, std::string>;

  virtual ~Attribution() = default;

  virtual void SetDebug(bool debug) = 0;
  virtual void Initialize(const std::string& developerKey, const std::string& appId,
                          engine::Ref<AttributionListener> listener) = 0;
  // The listener hears on a later frame, and at most once a run however often this is called.
  virtual void Start() = 0;
  virtual std::string InstallId() const = 0;
  virtual void SendEvent(const std::string& name, const Parameters& parameters) = 0;
};

// Reports every install as organic, and writes events to a journal.
class LocalAttribution final : public Attribution, public engine::Owner {
 public:
  explicit LocalAttribution(std::filesystem::path file) : _journal(std::move(file)) {}

  void SetDebug(bool debug) override { _debug = debug; }
  void Initialize(const std::string& developerKey, const std::string& appId,
                  engine::Ref<AttributionListener> listener) override;
  void Start() override;
  std::string InstallId() const override;
  void SendEvent(const std::string& name, const Parameters& parameters) override;

 private:
  Journal _journal;
  engine::Ref<AttributionListener> _listener;
  bool _debug = false;
  bool _answered = false;
};

}  // namespace services
