/*
 * Runs the parts of an animation that activities share: opening it for one object, moving pictures
 * step by step, and closing it. AnimationFrame records in Open what it hides, and the closing
 * calls put back only that, so Open must come first and return true. The motion loops all end in
 * MotionStep, which paints, delays and pumps once per step. Delays go through AnimationDelay,
 * where two process-wide hooks can watch or replace the busy-wait.
 */
#include "activities/animation_frame.h"


#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/clock.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/effects.h"
#include "sound/killtime.h"
#include "sound/music.h"

namespace activity {
namespace {

// A function-local static is built on the first call, so the hook exists whenever a setter or a
// delay first asks for it. The returned reference lets SetDelayObserver assign to the same object.
std::function<void(double)>& DelayObserver() {
  static std::function<void(double)> observer;
  return observer;
}

std::function<void(double)>& BusyWaitStandIn() {
  static std::function<void(double)> wait;
  return wait;
}

// Fitting comes before showing, so the frame does not appear at its old place first.
void ShowFittedAround(PictureBox* frame, QRectF around) {
  FitFrame(frame, around);
  frame->show();
}

}  // namespace

AnimationFrame::AnimationFrame(FormAnimation& form, int16_t object) : form_(form), object_(object) {}

// The early return comes before the music is paused and the flags are set, so a caller that gets
// false returns at once, without Finish or Leave.
bool AnimationFrame::Open() {
  if (Globvars::ObjectDone[object_] == 1) {
    Globvars::CountOne(Globvars::IncorrectPresses);
    return false;
  }
  Sound::PauseMusic();
  // Visibility is read before hiding; read afterwards it would be false and the closing would not
  // bring the frame back.
  touchScanWasShown_ = form_.PicTouchScan[object_]->isVisible();
  if (touchScanWasShown_) form_.PicTouchScan[object_]->hide();
  scanWasShown_ = form_.PicScan->isVisible();
  if (scanWasShown_) form_.PicScan->hide();
  return true;
}

void AnimationFrame::MarkDone() { Globvars::ObjectDone[object_] = 1; }

void AnimationFrame::CountActivation() { ++Globvars::ActivatedCount; }

void AnimationFrame::CountPress() { Globvars::CountOne(Globvars::Presses); }

void AnimationFrame::ShowScanAgain() {
  if (scanWasShown_) form_.PicScan->show();
}

void AnimationFrame::ShowTouchScanAgain() {
  if (touchScanWasShown_) form_.PicTouchScan[object_]->show();
}

void AnimationFrame::ShowScanAgainAround(QRectF around) {
  if (scanWasShown_) ShowFittedAround(form_.PicScan, around);
}

void AnimationFrame::ShowTouchScanAgainAround(QRectF around) {
  if (touchScanWasShown_) ShowFittedAround(form_.PicTouchScan[object_], around);
}

void AnimationFrame::Finish() {
  // The pump handles what the closing calls changed before the music starts.
  form_.Pump();
  ResumeMusic();
}

void AnimationFrame::ResumeMusic() { Sound::ResumeMusic(); }

// An animation may leave while a looping effect plays, as in the balloon's dart flight, so the
// effect is stopped before the music returns.
void AnimationFrame::Leave() {
  Sound::StopWav();
  ResumeMusic();
}

QPoint StartOf(const PictureBox* mover) {
  return QPoint(RoundedToPixel(mover->Left()), RoundedToPixel(mover->Top()));
}

void AnimationDelay(double factor) {
  // The observer gets the bare factor, before the speed is applied. With speed 1000 and factor 3
  // it sees 3, while the busy-wait gets 3000 passes.
  if (DelayObserver()) DelayObserver()(factor);
  const double passes = static_cast<double>(Options::AnimationSpeed) * factor;
  if (BusyWaitStandIn()) {
    BusyWaitStandIn()(passes);
  } else {
    KillTime(passes);
  }
}

void SetDelayObserver(std::function<void(double)> observer) { DelayObserver() = std::move(observer); }

void SetBusyWait(std::function<void(double)> wait) { BusyWaitStandIn() = std::move(wait); }

void MotionStep(FormAnimation& form, double factor) {
  // Painting first keeps the new position on screen during the busy-wait. The pump comes last, so
  // events it handles can affect the caller's next test.
  form.ShowPlaced();
  AnimationDelay(factor);
  form.Pump();
}

void StepWhile(FormAnimation& form, const std::function<bool()>& keepGoing, const std::function<void()>& step,
               double factor) {
  while (keepGoing()) {
    step();
    MotionStep(form, factor);
  }
}

void StepTimes(FormAnimation& form, int steps, const std::function<void()>& step, double factor) {
  int done = 0;
  // The count is compared before it is raised: with 3 steps the tests see 0, 1 and 2 pass and 3
  // fail. Zero or a negative number gives no step.
  StepWhile(form, [&] { return done++ < steps; }, step, factor);
}

bool StepWhileStaying(FormAnimation& form, const std::function<bool()>& keepGoing, const std::function<void()>& step,
                      double factor) {
  // When the first test already fails, the result is true without ExitRequest being read.
  while (keepGoing()) {
    step();
    MotionStep(form, factor);
    if (!StudentStays()) return false;
  }
  return true;
}

bool StudentStays() { return Globvars::ExitRequest != 1; }

void MoveWhile(FormAnimation& form, PictureBox* mover, float dx, float dy, const std::function<bool()>& keepGoing,
               double factor) {
  StepWhile(form, keepGoing, [=] { mover->Move(mover->Left() + dx, mover->Top() + dy); }, factor);
}

void RiseToUnderside(FormAnimation& form, PictureBox* mover, const PictureBox* target, double factor) {
  // The comparison is strict. With the target's underside at 150 and the mover's top at 153, three
  // steps bring it to 150; a mover already at or above 150 stays put.
  MoveWhile(form, mover, 0, -1, [=] { return target->Top() + target->Height() < mover->Top(); }, factor);
}

void Flip(FormAnimation& form, int16_t i, const QString& sound) {
  Sound::PlayWav(sound, "DONT_LOOP");
  form.AnimateBaseFrames(i);
}

void FlipBack(FormAnimation& form, int16_t i, const QString& sound) {
  Sound::PlayWav(sound, "DONT_LOOP");
  form.AnimateBaseFramesBack(i);
}

void PumpFor(FormAnimation& form, double seconds) { form.WaitFrom(platform::SecondsSinceMidnight(), seconds); }

void DrawBlackBox(PictureBox* box) { box->DrawBox(QPointF(0, 0), QPointF(box->Width(), box->Height()), Qt::black); }

}  // namespace activity
