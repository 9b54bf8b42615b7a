/*
 * Declares a client with two privacy-related switches and a start call, and an implementation that
 * writes each call as a journal line. It keeps no settings, so the order of the lines is the only
 * record of which switches were set before the start.
 */
#pragma once

#include "services/analytics/Journal.h"

namespace services {

// A social network's client, which the game only ever starts.
class SocialSdk {
 public:
  virtual ~SocialSdk() = default;

  virtual void SetAutoLogAppEvents(bool enabled) = 0;
  virtual void SetAdvertiserIdCollection(bool enabled) = 0;
  virtual void Initialize(const std::string& appId, const std::string& locale) = 0;
};

class LocalSocialSdk final : public SocialSdk {
 public:
  explicit LocalSocialSdk(std::filesystem::path file) : _journal(std::move(file)) {}

  // The switch is only recorded; no other method here reads it.
  void SetAutoLogAppEvents(bool enabled) override { _journal.Append({{"autoLogAppEvents", enabled}}); }
  void SetAdvertiserIdCollection(bool enabled) override {
    _journal.Append({{"advertiserIdCollection", enabled}});
  }
  void Initialize(const std::string& appId, const std::string& locale) override {
    _journal.Append({{"call", "Initialize"}, {"app", appId}, {"locale", locale}});
  }

 private:
  Journal _journal;
};

}  // namespace services
