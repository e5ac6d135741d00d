#pragma once

#include <QPoint>
#include <cstdint>
#include <functional>

#include "stage/form_animation.h"

// The opening and closing every activity's animation shares, and its motion step.
namespace activity {

class AnimationFrame {
 public:
  AnimationFrame(FormAnimation& form, int16_t object);

  // The opening: a done object only counts an incorrect press and false is returned;
  // otherwise the music pauses and the shown scan frames of the object are hidden.
  bool Open();

  // Closing parts, in the order each activity gives.
  void MarkDone();            // ObjectDone(i) = 1
  void CountActivation();     // ActivatedCount + 1
  void CountPress();          // Presses + 1
  void ShowScanAgain();       // the highlight, when it was shown at the opening
  void ShowTouchScanAgain();  // the object's touch frame, when it was shown at the opening
  void Finish();              // one pump, then the music resumes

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

// One step of a motion: what the step moved is painted, then the busy-wait, then one pump.
void MotionStep(FormAnimation& form, double factor = 1);

// Moves `mover` by (dx, dy) per step while `keepGoing` holds, tested before every step.
void MoveWhile(FormAnimation& form, PictureBox* mover, float dx, float dy, const std::function<bool()>& keepGoing,
               double factor = 1);

// The black box some animations draw on their choice control before the done mark.
void DrawBlackBox(PictureBox* box);

}  // namespace activity
