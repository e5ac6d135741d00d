#pragma once

#include <QDateTime>
#include <functional>

// The seconds-since-midnight clock (single precision, as the park's stamps are kept) and the
// calendar clock of the statistics. Both go through replaceable sources so that tests can move
// time, cross midnight and fix the date without waiting.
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

void SetClockSource(std::function<float()> source);  // an empty function restores the real clock
void SetDateTimeSource(std::function<QDateTime()> source);

}  // namespace platform
