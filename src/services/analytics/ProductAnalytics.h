/*
 * Declares a client for events and revenue, and an implementation that records them in a local
 * journal. The user id and properties are state that later events pick up, so they must be set
 * before the events they belong to. Verbose logging adds a log line for each event and does not
 * change the journal.
 */
#pragma once

#include "engine/base/OrderedMap.h"
#include "services/analytics/Journal.h"

namespace services {

// A client for product analytics: events that carry the user's properties.
class ProductAnalytics {
 public:
  using Properties = engine::OrderedMap<std::string, engine::Value>;

  virtual ~ProductAnalytics() = default;

  virtual void SetLogging(bool verbose) = 0;
  virtual void Initialize(const std::string& apiKey) = 0;
  // Holds even when it comes before `Initialize`.
  virtual void SetUserId(const std::string& id) = 0;
  virtual void SetTrackingOptions(const engine::OrderedMap<std::string, bool>& options) = 0;
  virtual void ClearUserProperties() = 0;
  virtual void SetUserProperties(const Properties& properties) = 0;
  virtual void LogEvent(const std::string& name, const Properties& properties) = 0;
  virtual void LogRevenue(const std::string& productId, int quantity, double price) = 0;
  virtual void UploadEvents() = 0;
};

// Writes all but the key to a journal.
class LocalProductAnalytics final : public ProductAnalytics {
 public:
  // Opens nothing yet: the journal makes its file at the first line.
  explicit LocalProductAnalytics(std::filesystem::path file) : _journal(std::move(file)) {}

  void SetLogging(bool verbose) override { _verbose = verbose; }
  // The parameter has no name, so the key cannot slip into the line.
  void Initialize(const std::string& /*apiKey*/) override { _journal.Append({{"call", "Initialize"}}); }
  // Writes no line of its own; the id shows from the next event or revenue on.
  void SetUserId(const std::string& id) override { _userId = id; }
  void SetTrackingOptions(const engine::OrderedMap<std::string, bool>& options) override;
  void ClearUserProperties() override { _userProperties.clear(); }
  void SetUserProperties(const Properties& properties) override;
  void LogEvent(const std::string& name, const Properties& properties) override;
  void LogRevenue(const std::string& productId, int quantity, double price) override;
  // Events are in the journal as soon as they are logged, so there is no queue to send and only
  // the call is noted.
  void UploadEvents() override { _journal.Append({{"call", "UploadEvents"}}); }

 private:
  Journal _journal;
  std::string _userId;
  Properties _userProperties;
  bool _verbose = false;
};

}  // namespace services
