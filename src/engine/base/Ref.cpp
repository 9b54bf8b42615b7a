#include "engine/base/Ref.h"

#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace engine {
namespace {

// Each owner borrows a counter, which goes up when the owner ends. Counters are reused but never freed,
// not even at exit, when static `Ref`s may still look at them.
struct LifeCells {
  std::deque<uint32_t> All;
  std::vector<uint32_t*> Free;
};

LifeCells& Cells() {
  static auto* cells = new LifeCells;
  return *cells;
}

}  // namespace

Owner::Owner() {
  LifeCells& cells = Cells();
  if (cells.Free.empty()) cells.Free.push_back(&cells.All.emplace_back());
  _life._cell = cells.Free.back();
  _life._generation = *_life._cell;
  cells.Free.pop_back();
}

void Owner::Expire() {
  if (!_life.Alive()) return;
  ++*_life._cell;
  Cells().Free.push_back(_life._cell);
}

void ThrowEmptyRef(const char* where) {
  const std::string function = where;
  const size_t type = function.rfind("T = ") + 4;
  throw std::logic_error("Used an empty Ref<" + function.substr(type, function.size() - type - 1) + ">");
}

}  // namespace engine
