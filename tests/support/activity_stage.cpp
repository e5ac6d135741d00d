/*
 * Prepares an activity's scene for tests and records the sounds and delays that follow. The
 * constructor turns off music, announcer and prompts before `LayOut` runs a setup, and `LayOut`
 * clears the effect journal last, so `EffectNames` and `LastEffect` leave out the setup's own
 * effects.
 */
#include "support/activity_stage.h"

#include "activities/animation_frame.h"
#include "settings/globvars.h"
#include "settings/options.h"

ActivityStage::ActivityStage() {
  Options::AnimationSpeed = 0;
  Options::MusicOption = Options::Off;
  Options::AnnounceOption = Options::Off;
  Options::PromptOption = Options::Off;
}

void ActivityStage::LayOut(void (*setup)(FormAnimation&), int16_t field) {
  Globvars::FieldSize = field;
  Options::AccessMethod = 9;  // no picks: straight to the finale
  setup(*form);
  Options::AccessMethod = Options::StepScanning;
  Sound::ClearEffectJournal();
}

std::vector<QString> ActivityStage::EffectNames() {
  std::vector<QString> names;
  for (const auto& record : Sound::EffectJournal()) names.push_back(record.name);
  return names;
}

QString ActivityStage::LastEffect() { return Sound::EffectJournal().empty() ? QString() : Sound::EffectJournal().back().name; }

void PrintTo(const DelayRun& run, std::ostream* out) { *out << run.factor << " x " << run.steps; }

DelayRecorder::DelayRecorder() {
  activity::SetDelayObserver([this](double factor) {
    // Factors 2, 2, 1, 2 give three runs: 2 x 2, 1 x 1 and 2 x 1.
    if (runs.empty() || runs.back().factor != factor) runs.push_back({factor, 0});
    ++runs.back().steps;
  });
}

// The observer holds `this`, so it must not outlive the recorder.
DelayRecorder::~DelayRecorder() { activity::SetDelayObserver({}); }
