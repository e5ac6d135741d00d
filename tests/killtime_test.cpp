#include <gtest/gtest.h>

#include <csignal>

#include "platform/termination.h"
#include "sound/killtime.h"

TEST(BusyWait, MakesTheWholePartPlusOnePasses) {
  struct Case {
    double limit;
    double passes;
  };
  const Case cases[] = {{0, 1}, {0.5, 1}, {1, 2}, {2.5, 3}, {-3, 1}, {1000, 1001}, {999999.9, 1000000},
                        // across the runs between the looks at a termination request
                        {1048576, 1048577}, {1048576.5, 1048577}, {1048577, 1048578}, {3145735, 3145736}};
  for (const Case& c : cases) EXPECT_EQ(killtime::CountPasses(c.limit), c.passes) << c.limit;
}

TEST(BusyWait, LongerCountsTakeLonger) {
  // A count of AnimationSpeed times a factor, formed in double, is a real delay, never an
  // overflow: 999999999 x 3 does not fit in 32 bits.
  const double large = 999999999.0 * 3;
  EXPECT_GT(large, 2147483647.0);
  const double count = 20'000'000;
  EXPECT_EQ(killtime::CountPasses(count), count + 1);
  const double ref = 3;
  KillTimeRef(ref);
  EXPECT_EQ(ref, 3);
}

// Once the program has been asked to end, a delay stops within a run of passes, so that even
// the slowest speed lets the program end in good order.
TEST(BusyWait, EndsAtOnceWhenTheProgramMustEnd) {
  platform::OnTerminationRequest([] {});
  EXPECT_EQ(killtime::CountPasses(3000000), 3000001);
  std::raise(SIGHUP);
  EXPECT_LE(killtime::CountPasses(2147483647.0 * 5), (1 << 20) + 1);
}
