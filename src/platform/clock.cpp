#include "platform/clock.h"

#include <QTime>

namespace platform {
namespace {

std::function<float()>& ClockSource() {
  static std::function<float()> source;
  return source;
}

std::function<QDateTime()>& DateTimeSource() {
  static std::function<QDateTime()> source;
  return source;
}

}  // namespace

float SecondsSinceMidnight() {
  if (ClockSource()) return ClockSource()();
  return static_cast<float>(QTime::currentTime().msecsSinceStartOfDay() / 1000.0);
}

double ElapsedBetween(float earlier, float later) {
  double elapsed = static_cast<double>(later) - static_cast<double>(earlier);
  if (elapsed < 0) elapsed += SecondsPerDay;
  return elapsed;
}

double ElapsedSince(float stamp) { return ElapsedBetween(stamp, SecondsSinceMidnight()); }

QDateTime CurrentDateTime() {
  if (DateTimeSource()) return DateTimeSource()();
  return QDateTime::currentDateTime();
}

void SetClockSource(std::function<float()> source) { ClockSource() = std::move(source); }

void SetDateTimeSource(std::function<QDateTime()> source) { DateTimeSource() = std::move(source); }

}  // namespace platform
