#pragma once

#include <QDateTime>
#include <functional>

// The seconds-since-midnight clock (single precision, as the park's stamps are kept) and the
// calendar clock of the statistics. Both go through replaceable sources so that tests can move
// time, cross midnight and fix the date without waiting.
//
// The seconds-since-midnight clock reads the calendar clock once and from then on counts on
// the monotonic clock: a clock set back by hand or by a daylight-saving change is not taken
// for midnight, so no wait ends early and no session is written as a day long. It still falls
// back to 0 once a day has been counted, and every duration measured on it handles that.
namespace platform {

constexpr double SecondsPerDay = 86400.0;

float SecondsSinceMidnight();

// Seconds from `stamp` to now on the seconds-since-midnight clock. When the clock has passed
// midnight since the stamp was taken (it falls back to 0), a whole day is added, so a wait
// that spans midnight still ends.
double ElapsedSince(float stamp);

// Elapsed seconds from `earlier` to `later`, both seconds since midnight, across midnight.
double ElapsedBetween(float earlier, float later);

QDateTime CurrentDateTime();

// Seconds on a clock that only ever goes forward, from an arbitrary start.
double MonotonicSeconds();

// An empty function restores the real source. Replacing the calendar or the monotonic source
// makes the seconds-since-midnight clock read the calendar clock again.
void SetClockSource(std::function<float()> source);
void SetDateTimeSource(std::function<QDateTime()> source);
void SetMonotonicSource(std::function<double()> source);

// False while a test drives the seconds-since-midnight clock: time then passes only when the
// test moves it, so nothing should wait for real time to pass.
bool ClockRunsByItself();

}  // namespace platform
