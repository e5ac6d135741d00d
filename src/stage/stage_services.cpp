/*
 * Gives the activities their common stage services: emptying the stage, choosing which kind of
 * object takes clicks, scan feedback, idle prompts, announcer sounds, outlines and waits. The
 * services work on shared Globvars state rather than calling one another much. ClearStage,
 * ScanFeedback and PromptIfIdle all stamp LastActivity, and PromptIfIdle measures idleness from
 * that stamp. The click flags set here are read by the click handlers that ConnectInput installs.
 * ClearStage zeroes those flags, so a SetClick call has to come after it.
 */
#include <algorithm>

#include "platform/clock.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "stage/form_animation.h"

namespace {

const char* const MarqueePicture = "zemi_marquis.jpg";

// Clears entry i of thirteen media tables. ClearStage passes 0 to 10, so each table listed here
// must have those indexes.
void EmptyPerActivityTables(int i) {
  for (Globvars::MediaTable* table :
       {&Globvars::Scenery1Picture, &Globvars::Scenery2Picture, &Globvars::TargetPicture, &Globvars::SecondMedia,
        &Globvars::RocketPicture, &Globvars::ProjectilePicture, &Globvars::MotionPicture, &Globvars::ExtraPicture,
        &Globvars::SoundGo, &Globvars::SoundBack, &Globvars::SoundAux, &Globvars::SoundHit, &Globvars::BaseFrames}) {
    (*table)[i].clear();
  }
}

void HideAndEmpty(PictureBox* box) {
  box->hide();
  box->ClearPicture();
}

// The scan feedback sound for the object under the highlight or clicked; empty for none.
QString FeedbackSound(bool objectDone) {
  const bool scanning = Options::AccessMethod == Options::StepScanning || Options::AccessMethod == Options::TimedScanning;
  // Options 2 and 4 answer a done object in any access method but an undone one only while
  // scanning: with option 2, clicking an undone object by mouse is silent. Option 3 gives one
  // sound whatever the object's state.
  switch (Options::SoundFxOption) {
    case 2:
      if (objectDone) return "zemi_bad_choice.wav";
      return scanning ? "zemi_good_choice.wav" : QString();
    case 3: return "zemi_good_choice.wav";
    case 4:
      if (objectDone) return "zemi_vox_nonotthis.wav";
      return scanning ? "zemi_vox_thisone.wav" : QString();
    default: return QString();
  }
}

}  // namespace

// Leaves SpaceUp and EnterUp alone while clearing the hit flags, so a switch held down through the
// clearing must be released before it counts again.
void FormAnimation::ClearStage() {
  const QString marquee = platform::ProgramPath(MarqueePicture);
  for (int i = 0; i <= 10; ++i) {
    Globvars::ObjectOffset[i] = 0;
    Globvars::ObjectDone[i] = 0;
    EmptyPerActivityTables(i);
    HideAndEmpty(PicTarget[i]);
    HideAndEmpty(PicProjectile[i]);
    HideAndEmpty(PicRocket[i]);
    PicTouchScan[i]->hide();
    PicTouchScan[i]->LoadPicture(marquee);
  }
  for (int i = 0; i <= 3; ++i) {
    PicDivide[i]->hide();
    HideAndEmpty(PicBase[i]);
    HideAndEmpty(PicPrize[i]);
    HideAndEmpty(PicScenery1[i]);
    HideAndEmpty(PicScenery2[i]);
  }
  Globvars::OutlineColor = Globvars::Rgb(255, 255, 0);
  Globvars::ClickBase = Globvars::ClickRocket = Globvars::ClickProjectile = 0;
  PicScan->hide();
  Sound::CheckMusicEnded();
  Globvars::LastActivity = platform::SecondsSinceMidnight();
  Globvars::EnterHit = 0;
  Globvars::SpaceHit = 0;
  PicScan->LoadPicture(marquee);
}

// Exactly one of the three click flags is 1 after any of these setters. The handlers test their
// flag at the moment of the click, so the choice can change without reconnecting a box.
void FormAnimation::SetClickBase() {
  Globvars::ClickBase = 1;
  Globvars::ClickRocket = 0;
  Globvars::ClickProjectile = 0;
}

void FormAnimation::SetClickRocket() {
  Globvars::ClickRocket = 1;
  Globvars::ClickBase = 0;
  Globvars::ClickProjectile = 0;
}

void FormAnimation::SetClickProjectile() {
  Globvars::ClickProjectile = 1;
  Globvars::ClickBase = 0;
  Globvars::ClickRocket = 0;
}

// The stamp comes before the early return, so the idle time restarts even in cause and effect,
// where no feedback sounds.
void FormAnimation::ScanFeedback(int16_t index) {
  Globvars::LastActivity = platform::SecondsSinceMidnight();
  if (Options::AccessMethod == Options::CauseAndEffect) return;
  const bool readsDone = Options::SoundFxOption == 2 || Options::SoundFxOption == 4;
  const QString sound = FeedbackSound(readsDone && Globvars::ObjectDone[index] == 1);
  if (!sound.isEmpty()) Sound::PlayWav(sound, "DONT_LOOP");
}

// Prompts only when more than PromptInterval has passed, then stamps the time again so that the
// next prompt waits a full interval instead of repeating on every call.
void FormAnimation::PromptIfIdle() {
  if (Options::PromptOption == Options::Off) return;
  if (platform::ElapsedSince(Globvars::LastActivity) > Options::PromptInterval) {
    Sound::PlayWav("zemi_press.wav", "DONT_LOOP");
    Globvars::LastActivity = platform::SecondsSinceMidnight();
    Pump();
  }
}

void FormAnimation::AnnounceActivity() {
  Pump();
  if (Options::AnnounceOption != Options::On) return;
  Sound::PauseMusic();
  Sound::PlayWavWait(Globvars::BarkerFile, "DONT_LOOP");
  Sound::ResumeMusic();
}

void FormAnimation::PlayTada() {
  Sound::PauseMusic();
  // Runs 1, 2, 3, 1: from 3 the sum 4 is over the limit and wraps to 1, and from 0 it starts at 1.
  Globvars::TadaIndex = static_cast<int16_t>(Globvars::TadaIndex + 1 > 3 ? 1 : Globvars::TadaIndex + 1);
  Sound::PlayWavWait(QString("barker_tada%1.wav").arg(Globvars::TadaIndex), "DONT_LOOP");
  Sound::ResumeMusic();
}

void FormAnimation::OutlinePicture(PictureBox* box) {
  if (Options::AccessMethod == Options::CauseAndEffect) return;
  box->DrawBox(QPointF(0, 0), QPointF(box->Width(), box->Height()), ColourOf(Globvars::OutlineColor));
  Pump();
}

void FormAnimation::OutlineRocket(int16_t index) { OutlinePicture(PicRocket[index]); }

void FormAnimation::OutlineBase(int16_t index) { OutlinePicture(PicBase[index]); }

void FormAnimation::OutlineProjectile(int16_t index) { OutlinePicture(PicProjectile[index]); }

// Leaves its start in the shared WaitStart, but WaitFrom gets a copy, so a change of WaitStart
// during the wait does not alter its length.
void FormAnimation::WaitSeconds(double seconds) {
  Globvars::WaitStart = platform::SecondsSinceMidnight();
  WaitFrom(Globvars::WaitStart, seconds);
}

// Works out the remaining time afresh from the clock on each pass, so a pass that runs long does
// not lengthen the whole wait. If the time since the stamp already covers the seconds, it returns
// without pumping. The loop does not look at ExitRequest.
void FormAnimation::WaitFrom(float stamp, double seconds) {
  for (double left = seconds - platform::ElapsedSince(stamp); left > 0; left = seconds - platform::ElapsedSince(stamp)) {
    PumpWhileWaiting(std::min(platform::WaitPassSleep, left));
  }
}
