/*
 * Runs the part of an activity in which the student picks objects, with one waiting loop for each
 * access method. The loops talk to the input handling through shared globals: they wait for a hit
 * flag or a clicked index, put the object's number in ScanPos, play it and then clear the input. A
 * leave request seen while waiting makes a loop return false, and that skips the finale. Except in
 * cause and effect, a loop ends when ActivatedCount reaches FieldSize; nothing here raises that
 * count, so the activity's animation has to.
 */
#include "activities/choice_cycle.h"

#include <algorithm>

#include "platform/clock.h"
#include "platform/pump.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/effects.h"

namespace activity {
namespace {

using Globvars::ActivatedCount;
using Globvars::ScanPos;

float Now() { return platform::SecondsSinceMidnight(); }

// The observer lives in a static inside the function and is returned by reference, so that setting
// it and calling it reach the same object.
std::function<void()>& PickObserver() {
  static std::function<void()> observer;
  return observer;
}

// One pump of the event queue, sleeping while nothing happens, for `maxSeconds` at most;
// false when the student asked to leave.
bool WaitPass(FormAnimation& form, double maxSeconds = platform::WaitPassSleep) {
  form.PumpWhileWaiting(std::min(maxSeconds, platform::WaitPassSleep));
  return Globvars::ExitRequest != 1;
}

void Pick(const ChoiceCycle& cycle) {
  cycle.animate(ScanPos);
  if (PickObserver()) PickObserver()();
}

// The frame around object k, with the activity's own steps around the raise.
void Frame(FormAnimation& form, const ChoiceCycle& cycle, PictureBox* frame, int k) {
  // The frame is fitted before the hooks run and shown after them. An activity can therefore use
  // afterRaise to put scenery back in front of the object just raised.
  PictureBox* object = ChoiceBox(form, cycle.control, k);
  FitFrame(frame, object->Geometry());
  if (cycle.beforeRaise) cycle.beforeRaise(k);
  object->BringToFront();
  if (cycle.afterRaise) cycle.afterRaise(k);
  frame->show();
}

// Wraps round to the first object: with FieldSize 3, ScanPos goes 1, 2, 3, 1.
void StepHighlight() { ScanPos = static_cast<int16_t>(ScanPos + 1 > Globvars::FieldSize ? 1 : ScanPos + 1); }

// Touch gives each object its own frame, while the two scanning methods share one that moves.
// Cause and effect gets none, as there is nothing to choose.
void PlaceFrames(FormAnimation& form, const ChoiceCycle& cycle) {
  switch (Options::AccessMethod) {
    case Options::MouseOrTouch:
      for (int i = 1; i <= Globvars::FieldSize; ++i) Frame(form, cycle, form.PicTouchScan[i], i);
      break;
    case Options::StepScanning:
    case Options::TimedScanning: Frame(form, cycle, form.PicScan, ScanPos); break;
    default: break;
  }
}

// Space moves the highlight and Enter picks what it is on. Each Space is cleared as it is handled,
// so one press makes one step.
bool StepScanning(FormAnimation& form, const ChoiceCycle& cycle) {
  ActivatedCount = 0;
  while (ActivatedCount < Globvars::FieldSize) {
    Globvars::LastActivity = Now();
    while (Globvars::EnterHit == 0) {
      if (!WaitPass(form)) return false;
      form.PromptIfIdle();
      if (Globvars::SpaceHit == 1) {
        StepHighlight();
        Globvars::SpaceHit = 0;
        Frame(form, cycle, form.PicScan, ScanPos);
        form.ScanFeedback(ScanPos);
      }
    }
    Pick(cycle);
    // Cleared after the animation has returned, so an Enter pressed while it played does not count
    // as the next pick.
    Globvars::EnterHit = 0;
  }
  return true;
}

// A click counts only on an object of the scene: one left over from elsewhere picks nothing.
bool ClickPicksAnObject() { return Globvars::ClickedIndex >= 1 && Globvars::ClickedIndex <= Globvars::FieldSize; }

bool MouseOrTouch(FormAnimation& form, const ChoiceCycle& cycle) {
  form.PicScan->hide();
  ActivatedCount = 0;
  Globvars::LastActivity = Now();
  while (ActivatedCount < Globvars::FieldSize) {
    while (!ClickPicksAnObject()) {
      Globvars::ClickedIndex = 0;
      if (!WaitPass(form)) return false;
      form.PromptIfIdle();
    }
    // The pick and its feedback go by ScanPos, so the clicked number is copied there first.
    ScanPos = Globvars::ClickedIndex;
    form.ScanFeedback(ScanPos);
    Pick(cycle);
    Globvars::ClickedIndex = 0;
    Globvars::LastActivity = Now();
  }
  return true;
}

bool TimedScanning(FormAnimation& form, const ChoiceCycle& cycle) {
  ActivatedCount = 0;
  while (ActivatedCount < Globvars::FieldSize) {
    // The period starts afresh after every pick, so the time an animation took is not charged to
    // the highlighted object.
    Globvars::ScanStart = Now();
    while (Globvars::EnterHit == 0 && Globvars::SpaceHit == 0) {
      // Wakes just after the step is due, so that the highlight keeps its time.
      if (!WaitPass(form, Options::ScanTime - platform::ElapsedSince(Globvars::ScanStart) + 0.001)) return false;
      // With a ScanTime of 2 seconds the highlight moves once more than 2 have passed, and the
      // count starts again from that moment.
      if (platform::ElapsedSince(Globvars::ScanStart) > Options::ScanTime) {
        StepHighlight();
        if (cycle.beforeTimedScanStep) cycle.beforeTimedScanStep();
        Frame(form, cycle, form.PicScan, ScanPos);
        Globvars::ScanStart = Now();
        form.ScanFeedback(ScanPos);
      }
    }
    Pick(cycle);
    Globvars::EnterHit = 0;
    Globvars::SpaceHit = 0;
  }
  return true;
}

// ScanPos is the progress counter here: it starts at 0 and is raised before each pick, so three
// objects play as 1, 2, 3 and the loop then ends. Either key plays the next object. An animation
// that changed ScanPos through its reference would upset the count.
bool CauseAndEffect(FormAnimation& form, const ChoiceCycle& cycle) {
  ScanPos = 0;
  while (ScanPos < Globvars::FieldSize) {
    form.PicScan->hide();
    Globvars::LastActivity = Now();
    while (Globvars::SpaceHit == 0 && Globvars::EnterHit == 0) {
      if (!WaitPass(form)) return false;
      form.PromptIfIdle();
    }
    ++ScanPos;
    Pick(cycle);
    Globvars::SpaceHit = 0;
    Globvars::EnterHit = 0;
  }
  return true;
}

// Waits for the picks; false when the student asked to leave. True with no waiting at all for
// an unknown access method.
bool WaitForPicks(FormAnimation& form, const ChoiceCycle& cycle) {
  switch (Options::AccessMethod) {
    case Options::StepScanning: return StepScanning(form, cycle);
    case Options::MouseOrTouch: return MouseOrTouch(form, cycle);
    case Options::TimedScanning: return TimedScanning(form, cycle);
    case Options::CauseAndEffect: return CauseAndEffect(form, cycle);
    default: return true;
  }
}

bool KnownAccessMethod() { return Options::AccessMethod >= 1 && Options::AccessMethod <= 4; }

void Finale(FormAnimation& form, const QString& closingPhrase) {
  if (KnownAccessMethod()) Sound::PlayWavWait("zemi_silence_half_sec", "DONT_LOOP");
  // Tested after the silence, so that a leave asked for during it still stops the closing sounds.
  if (Globvars::ExitRequest == 1) return;
  form.PlayTada();
  // The closing phrase goes through the same announcer call as the introduction, which is why
  // BarkerFile is replaced first.
  Globvars::BarkerFile = closingPhrase;
  form.AnnounceActivity();
  Sound::PlayWavWait("zemi_silence_1sec", "DONT_LOOP");
}

}  // namespace

PictureBox* ChoiceBox(FormAnimation& form, ChoiceControl control, int i) {
  switch (control) {
    case ChoiceControl::Base: return form.PicBase[i];
    case ChoiceControl::Rocket: return form.PicRocket[i];
    case ChoiceControl::Projectile: return form.PicProjectile[i];
  }
  // Reached only by a value outside the enumeration, since the cases cover every control.
  return nullptr;
}

void FitFrame(PictureBox* frame, QRectF around) {
  // Leaves a margin of 3 pixels on every side: an object 100 by 50 at (10, 20) gets a frame 106 by
  // 56 at (7, 17).
  frame->SetWidth(static_cast<float>(around.width()) + 6);
  frame->SetHeight(static_cast<float>(around.height()) + 6);
  frame->Move(static_cast<float>(around.left()) - 3, static_cast<float>(around.top()) - 3);
}

void FrameAround(PictureBox* frame, PictureBox* object) {
  FitFrame(frame, object->Geometry());
  object->BringToFront();
  frame->show();
}

void PlayChoiceCycle(FormAnimation& form, const ChoiceCycle& cycle) {
  Globvars::SpaceUp = 1;
  Globvars::EnterUp = 1;
  // Must come before the frames are placed, since the scanning frame goes around the object
  // ScanPos names.
  ScanPos = 1;
  PlaceFrames(form, cycle);
  form.AnnounceActivity();
  if (WaitForPicks(form, cycle)) Finale(form, cycle.closingPhrase);
}

void SetPickObserver(std::function<void()> observer) { PickObserver() = std::move(observer); }

}  // namespace activity
