/*
 * Supplies the time of day, the date and a steady count of seconds, each from a substitute source
 * if one is set and otherwise from the real clock. The time of day is derived from the other two:
 * its first reading stores an anchor, and later ones add the monotonic time passed since.
 */
#include "platform/clock.h"

#include <QElapsedTimer>
#include <QTime>
#include <cmath>
#include <optional>

namespace platform {
namespace {

// A static inside the function exists from the first call on, whatever the order in which other
// files' globals are initialised.
std::function<float()>& ClockSource() {
  static std::function<float()> source;
  return source;
}

std::function<QDateTime()>& DateTimeSource() {
  static std::function<QDateTime()> source;
  return source;
}

std::function<double()>& MonotonicSource() {
  static std::function<double()> source;
  return source;
}

// Where the seconds-since-midnight clock stood, by the calendar, at a monotonic reading.
struct DayAnchor {
  double secondsSinceMidnight;
  double monotonic;
};

std::optional<DayAnchor>& Anchor() {
  static std::optional<DayAnchor> anchor;
  return anchor;
}

float CountedSecondsSinceMidnight() {
  if (!Anchor()) {
    Anchor() = DayAnchor{CurrentDateTime().time().msecsSinceStartOfDay() / 1000.0, MonotonicSeconds()};
  }
  // Anchored at 86390 with 20 seconds counted since, this gives 86410, which fmod turns into 10.
  const double counted = Anchor()->secondsSinceMidnight + (MonotonicSeconds() - Anchor()->monotonic);
  return static_cast<float>(std::fmod(counted, SecondsPerDay));
}

}  // namespace

float SecondsSinceMidnight() {
  if (ClockSource()) return ClockSource()();
  return CountedSecondsSinceMidnight();
}

double ElapsedBetween(float earlier, float later) {
  double elapsed = static_cast<double>(later) - static_cast<double>(earlier);
  // From 86395 to 5 the difference is -86390, which becomes 10. One day at most is added, so spans
  // of a day or longer lose their whole days.
  if (elapsed < 0) elapsed += SecondsPerDay;
  return elapsed;
}

double ElapsedSince(float stamp) { return ElapsedBetween(stamp, SecondsSinceMidnight()); }

QDateTime CurrentDateTime() {
  if (DateTimeSource()) return DateTimeSource()();
  return QDateTime::currentDateTime();
}

double MonotonicSeconds() {
  if (MonotonicSource()) return MonotonicSource()();
  static const QElapsedTimer sinceStart = [] {
    QElapsedTimer timer;
    timer.start();
    return timer;
  }();
  return sinceStart.nsecsElapsed() / 1e9;
}

void SetClockSource(std::function<float()> source) { ClockSource() = std::move(source); }

void SetDateTimeSource(std::function<QDateTime()> source) {
  DateTimeSource() = std::move(source);
  // The anchor holds a reading of the former source, and counting on from it would mix two clocks.
  Anchor().reset();
}

void SetMonotonicSource(std::function<double()> source) {
  MonotonicSource() = std::move(source);
  Anchor().reset();
}

bool ClockRunsByItself() { return !ClockSource(); }

}  // namespace platform
