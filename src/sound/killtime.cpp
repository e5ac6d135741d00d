#include "sound/killtime.h"

#include <algorithm>

#include "platform/termination.h"

namespace killtime {
namespace {

// How many passes run between two looks at whether the program must end: a few milliseconds.
constexpr double PassesBetweenChecks = 1 << 20;

}  // namespace

double CountPasses(double limit) {
  // volatile keeps every pass: the optimiser may neither drop nor shorten the loop.
  volatile double counter = 0;
  do {
    const double runEnd = std::min(limit, counter + PassesBetweenChecks);
    do {
      counter = counter + 1;
    } while (counter <= runEnd);
  } while (counter <= limit && !platform::TerminationRequested());
  return counter;
}

}  // namespace killtime

void KillTime(double passes) { killtime::CountPasses(passes); }

void KillTimeRef(const double& passes) { killtime::CountPasses(passes); }
