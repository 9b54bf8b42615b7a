#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/base/Guard.h"
#include "engine/base/Ref.h"

namespace engine {

// Something to call later, which does nothing once its owner is gone, or when it is empty:
//   {this, &Shop::Refresh}     {this, [this, id](bool paid) { ... }}     [] { NeedsNoOwner(); }
// A handler takes all of the arguments or none.
template <class... Args>
class Callback {
 public:
  Callback() = default;
  Callback(std::nullptr_t) {}

  template <class Self, class Handler>
  Callback(Self* owner, Handler handler) : _owner(owner->Lifetime()), _source(&typeid(Self)) {
    if constexpr (!std::is_member_function_pointer_v<Handler>) {
      Hold(std::move(handler));
    } else if constexpr (std::is_invocable_v<Handler, Self*, const Args&...>) {
      Hold([owner, handler](const Args&... args) { (owner->*handler)(args...); });
    } else {
      Hold([owner, handler] { (owner->*handler)(); });
    }
  }
  template <class Self, class Handler>
  Callback(const Ref<Self>& owner, Handler handler) : Callback(&*owner, std::move(handler)) {}

  // What captures nothing cannot dangle.
  template <class Handler>
    requires((std::is_empty_v<Handler> || std::is_pointer_v<Handler>) &&
             (std::is_invocable_v<Handler, const Args&...> || std::is_invocable_v<Handler>))
  Callback(Handler handler) {
    Hold(handler);
  }

  explicit operator bool() const { return _handler && (!_owner || _owner->Alive()); }

  void operator()(const Args&... args) const {
    if (!*this) return;
    // The handler may replace or destroy this very callback.
    const auto handler = _handler;
    Guard([&] { (*handler)(args...); }, _source);
  }

 private:
  using Function = std::function<void(const Args&...)>;

  template <class Handler>
  void Hold(Handler handler) {
    if constexpr (std::is_invocable_v<Handler&, const Args&...>) {
      _handler = std::make_shared<Function>(std::move(handler));
    } else {
      _handler =
          std::make_shared<Function>([plain = std::move(handler)](const Args&...) mutable { plain(); });
    }
  }

  std::shared_ptr<Function> _handler;
  std::optional<Life> _owner;
  const std::type_info* _source = nullptr;
};

}  // namespace engine
