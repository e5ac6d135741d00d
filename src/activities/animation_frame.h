#pragma once

#include <QPoint>
#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>

#include "stage/form_animation.h"

// The opening and closing every activity's animation shares, its motion steps and its waits.
namespace activity {

class AnimationFrame {
 public:
  AnimationFrame(FormAnimation& form, int16_t object);

  // The opening: a done object only counts an incorrect press and false is returned;
  // otherwise the music pauses and the shown scan frames of the object are hidden.
  bool Open();

  // Whether the highlight and the object's touch frame were shown at the opening.
  bool ScanWasShown() const { return scanWasShown_; }
  bool TouchScanWasShown() const { return touchScanWasShown_; }

  // Closing parts, in the order each activity gives.
  void MarkDone();            // ObjectDone(i) = 1
  void CountActivation();     // ActivatedCount + 1
  void CountPress();          // Presses + 1
  void ShowScanAgain();       // the highlight, when it was shown at the opening
  void ShowTouchScanAgain();  // the object's touch frame, when it was shown at the opening
  // The same, the frame fitted first around `around` (where a picture stands now, or stood).
  void ShowScanAgainAround(QRectF around);
  void ShowTouchScanAgainAround(QRectF around);
  void Finish();              // one pump, then the music resumes
  void ResumeMusic();         // the music resumes, with no pump before it
  // The way out when the student asks to leave during the animation: the effect stops and
  // the music resumes; nothing is counted, the frames stay hidden, the pictures where they are.
  void Leave();

 private:
  FormAnimation& form_;
  int16_t object_;
  bool touchScanWasShown_ = false;
  bool scanWasShown_ = false;
};

// A picture's position rounded half to even to whole pixels, to put it back there later.
QPoint StartOf(const PictureBox* mover);

// The busy-wait of AnimationSpeed times `factor`, the product formed in double precision so
// that a large speed gives a long delay and never an overflow.
void AnimationDelay(double factor);

// Tests watch the factor of every delay (at speed 0 nothing else shows it); an empty
// function removes the observer.
void SetDelayObserver(std::function<void(double factor)> observer);

// Tests stand in for the busy-wait to see the count of passes each delay hands it, without
// waiting that long; an empty function puts the busy-wait back.
void SetBusyWait(std::function<void(double passes)> wait);

// One step of a motion: what the step moved is painted, then the busy-wait, then one pump.
void MotionStep(FormAnimation& form, double factor = 1);

// While `keepGoing` holds (tested before every step), `step` moves one or more pictures, in
// its own order, and one motion step follows.
void StepWhile(FormAnimation& form, const std::function<bool()>& keepGoing, const std::function<void()>& step,
               double factor = 1);

// Exactly `steps` such steps.
void StepTimes(FormAnimation& form, int steps, const std::function<void()>& step, double factor = 1);

// As StepWhile, but after each step's pump it stops at once when the student asked to leave;
// false then, true when the motion ran to its end.
bool StepWhileStaying(FormAnimation& form, const std::function<bool()>& keepGoing, const std::function<void()>& step,
                      double factor = 1);

// False once the student has asked to leave.
bool StudentStays();

// Moves `mover` by (dx, dy) per step while `keepGoing` holds, tested before every step.
void MoveWhile(FormAnimation& form, PictureBox* mover, float dx, float dy, const std::function<bool()>& keepGoing,
               double factor = 1);

// Up one pixel per step while `target`'s underside is above `mover`'s top: the mover stops
// with its top on the target's bottom edge.
void RiseToUnderside(FormAnimation& form, PictureBox* mover, const PictureBox* target, double factor = 1);

// A launcher's flip: the sound once, then its frames forward (Flip) or backward (FlipBack).
void Flip(FormAnimation& form, int16_t i, const QString& sound);
void FlipBack(FormAnimation& form, int16_t i, const QString& sound);

// Pumps, sleeping between events, until `seconds` have passed since the call, on a stamp of
// its own (the shared WaitStart is left alone).
void PumpFor(FormAnimation& form, double seconds);

// The black box some animations draw on their choice control before the done mark.
void DrawBlackBox(PictureBox* box);

}  // namespace activity
