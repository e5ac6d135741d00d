#include <gtest/gtest.h>

#include <QDateTime>

#include "platform/clock.h"

namespace {

// The calendar clock and the monotonic clock of a test, moved by hand.
class SettableClocks {
 public:
  SettableClocks() {
    platform::SetDateTimeSource([this] { return wall; });
    platform::SetMonotonicSource([this] { return monotonic; });
  }
  ~SettableClocks() {
    platform::SetDateTimeSource({});
    platform::SetMonotonicSource({});
  }
  QDateTime wall;
  double monotonic = 100;
};

QDateTime At(int hour, int minute, int second = 0) { return QDateTime(QDate(2026, 10, 25), QTime(hour, minute, second)); }

}  // namespace

// Durations are counted on the monotonic clock: the calendar clock set back (the autumn change
// to winter time, a clock set by hand) or forward is not taken for midnight or a lost hour,
// while a real midnight still folds the seconds back to 0.
TEST(SecondsSinceMidnight, CountDurationsWhateverTheCalendarClockDoes) {
  struct Case {
    const char* what;
    QDateTime start, later;
    double secondsPassed;
    float startReading, laterReading;
  };
  const Case cases[] = {
      {"clock set back an hour", At(2, 45), At(2, 15), 1800, 9900, 11700},
      {"clock set forward an hour", At(1, 45), At(3, 15), 1800, 6300, 8100},
      {"across midnight", At(23, 59, 30), At(0, 0, 30), 60, 86370, 30},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SettableClocks clocks;
    clocks.wall = c.start;
    const float stamp = platform::SecondsSinceMidnight();
    EXPECT_EQ(stamp, c.startReading);
    clocks.wall = c.later;
    clocks.monotonic += c.secondsPassed;
    EXPECT_EQ(platform::SecondsSinceMidnight(), c.laterReading);
    EXPECT_DOUBLE_EQ(platform::ElapsedSince(stamp), c.secondsPassed);
  }
}
