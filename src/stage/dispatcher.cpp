/*
 * Runs the park as a round of activities, each a blocking call, until the student leaves. When a
 * setup returns, the ExitRequest and SkipActivity flags in Globvars decide whether the round goes
 * on. A termination request sets the same flags, so a running visit still passes through LeavePark
 * before the program ends.
 */
#include "platform/message_box.h"
#include "platform/termination.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/effects.h"
#include "stage/form_animation.h"
#include "stage/park_activities.h"
#include "stage/session_stats.h"

namespace {

// An entry without a setup function is passed over even when the options enable it.
bool Playable(int activity) {
  return Options::ActivityEnabled[activity] == 1 && static_cast<bool>(ParkActivities()[activity].setup);
}

bool AnyPlayable() {
  for (int activity = 1; activity <= Options::ActivityCount; ++activity) {
    if (Playable(activity)) return true;
  }
  return false;
}

}  // namespace

void FormAnimation::RunPark() {
  const bool startInRange = Options::StartActivity >= 1 && Options::StartActivity <= Options::ActivityCount;
  Globvars::CurrentActivity = startInRange ? Options::StartActivity : 1;
  // With nothing to play no activity would ever pump, so the park is left at once.
  while (AnyPlayable()) {
    ShowExitLink();
    const int activity = Globvars::CurrentActivity;
    if (Playable(activity)) {
      const ParkActivity& entry = ParkActivities()[activity];
      Globvars::BarkerFile = entry.introduction;
      if (entry.exitHintAtMidHeight) ShowExitLinkMid();
      entry.setup(*this);
      // Skip is tested first and clears the exit request too, so the round moves on to the next
      // activity.
      if (Globvars::SkipActivity == 1) {
        Globvars::ExitRequest = 0;
        Globvars::SkipActivity = 0;
      } else if (Globvars::ExitRequest == 1) {
        break;
      }
    }
    Globvars::CurrentActivity = static_cast<int16_t>(activity == Options::ActivityCount ? 1 : activity + 1);
  }
  LeavePark();
}

void FormAnimation::LeavePark() {
  HideExitLink();
  Sound::StopWav();
  WriteSessionStats();
  // Left set, the flag would end the next visit after its first activity.
  Globvars::ExitRequest = 0;
}

void EndOnTerminationRequest() {
  platform::OnTerminationRequest([] {
    FormAnimation* park = LoadedFormAnimation();
    // With no visit running, no loop would see the flag, so the program ends here.
    if (park == nullptr || !park->ParkRunning()) platform::EndProgram(0);
    Globvars::ExitRequest = 1;
    Globvars::SkipActivity = 0;  // a skip pressed just before would keep the park going
    QObject::connect(park, &FormAnimation::ParkLeft, [] { platform::EndProgram(0); });
  });
}
