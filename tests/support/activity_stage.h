#pragma once

#include <QString>
#include <cstdint>
#include <ostream>
#include <vector>

#include "sound/effects.h"
#include "support/park_harness.h"

// Motion steps in a row with the same delay factor.
struct DelayRun {
  double factor;
  int steps;
  bool operator==(const DelayRun&) const = default;
};
void PrintTo(const DelayRun& run, std::ostream* out);

// The runs of delay factors the animations ask for while it lives, in order.
class DelayRecorder {
 public:
  DelayRecorder();
  ~DelayRecorder();
  std::vector<DelayRun> runs;
};

// The play window on the screen with an activity's scene laid out as its setup lays it out,
// ready for the test to play its animations one by one: the setup runs with an access method
// that waits for no pick, so it places the scene, plays its finale at once and returns.
class ActivityStage : public StageOnScreen {
 public:
  ActivityStage();

  void LayOut(void (*setup)(FormAnimation&), int16_t field = 3);

  // The effects started since the journal was last cleared, by name.
  static std::vector<QString> EffectNames();
  static QString LastEffect();  // empty when none

  ParkFolder folder;
};
