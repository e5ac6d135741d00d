#pragma once

// Busy-wait delays: count passes without reading a clock, sleeping or pumping events. The
// student's AnimationSpeed is their unit, and the options dialog calibrates it on this very
// loop, so a pass must stay one double-precision addition and one comparison. Between runs of
// a million passes the loop looks whether the program has been asked to end, and then stops.
namespace killtime {

// Runs the delay loop for `limit` and returns how many passes it made: the whole part of
// limit plus one for a limit of 0 or more, one pass for a negative limit; fewer once the
// program has been asked to end.
double CountPasses(double limit);

}  // namespace killtime

// The play window's delay.
void KillTime(double passes);

// The options dialog's delay; the count is read, never changed.
void KillTimeRef(const double& passes);
