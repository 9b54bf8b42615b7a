#include <gtest/gtest.h>

#include "engine/platform/Window.h"

namespace engine {
namespace {

using std::chrono::milliseconds;

// A frame that ran late is made up by starting the next at once; after a stall the frames go on at their
// pace, with no burst to catch up.
TEST(WindowTest, AFrameIsDueAPeriodAfterTheLastButNoFurtherBehindThanThat) {
  const std::chrono::steady_clock::time_point start;
  const milliseconds period{16};
  struct Case {
    milliseconds Now;
    milliseconds Due;
  };
  for (const Case& test : std::initializer_list<Case>{{milliseconds{3}, milliseconds{16}},
                                                      {milliseconds{16}, milliseconds{16}},
                                                      {milliseconds{24}, milliseconds{16}},
                                                      {milliseconds{40}, milliseconds{24}},
                                                      {milliseconds{1000}, milliseconds{984}}}) {
    SCOPED_TRACE(test.Now.count());
    EXPECT_EQ(NextFrameDue(start, start + test.Now, period), start + test.Due);
  }
}

}  // namespace
}  // namespace engine
