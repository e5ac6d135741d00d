#include "sound/killtime.h"

namespace killtime {

double CountPasses(double limit) {
  // volatile keeps every pass: the optimiser may neither drop nor shorten the loop.
  volatile double counter = 0;
  do {
    counter = counter + 1;
  } while (counter <= limit);
  return counter;
}

}  // namespace killtime

void KillTime(double passes) { killtime::CountPasses(passes); }

void KillTimeRef(const double& passes) { killtime::CountPasses(passes); }
