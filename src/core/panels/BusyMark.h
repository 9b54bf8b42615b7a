#pragma once

#include <memory>

namespace moonmill {

// Set for as long as anyone keeps a token. A routine that is stopped or throws cannot leave it set.
class BusyMark {
 public:
  using Token = std::shared_ptr<const void>;

  [[nodiscard]] Token Hold() const { return _token; }
  explicit operator bool() const { return _token.use_count() > 1; }

 private:
  Token _token = std::make_shared<bool>();
};

}  // namespace moonmill
