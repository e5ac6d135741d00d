#include "activities/animation_frame.h"

#include <cmath>

#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/killtime.h"
#include "sound/music.h"

namespace activity {

AnimationFrame::AnimationFrame(FormAnimation& form, int16_t object) : form_(form), object_(object) {}

bool AnimationFrame::Open() {
  if (Globvars::ObjectDone[object_] == 1) {
    Globvars::CountOne(Globvars::IncorrectPresses);
    return false;
  }
  Sound::PauseMusic();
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

void AnimationFrame::Finish() {
  form_.Pump();
  Sound::ResumeMusic();
}

QPoint StartOf(const PictureBox* mover) {
  return QPoint(static_cast<int16_t>(std::nearbyint(mover->Left())), static_cast<int16_t>(std::nearbyint(mover->Top())));
}

void AnimationDelay(double factor) { KillTime(static_cast<double>(Options::AnimationSpeed) * factor); }

void MotionStep(FormAnimation& form, double factor) {
  form.ShowPlaced();
  AnimationDelay(factor);
  form.Pump();
}

void MoveWhile(FormAnimation& form, PictureBox* mover, float dx, float dy, const std::function<bool()>& keepGoing,
               double factor) {
  while (keepGoing()) {
    mover->Move(mover->Left() + dx, mover->Top() + dy);
    MotionStep(form, factor);
  }
}

void DrawBlackBox(PictureBox* box) { box->DrawBox(QPointF(0, 0), QPointF(box->Width(), box->Height()), Qt::black); }

}  // namespace activity
