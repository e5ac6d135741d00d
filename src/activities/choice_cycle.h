#pragma once

#include <QRectF>
#include <QString>
#include <cstdint>
#include <functional>

#include "stage/form_animation.h"

// The body every activity's run shares once its scene is laid out: the scan frames, the
// announcer's introduction, the student's picks by the access method, and the finale.
namespace activity {

enum class ChoiceControl { Base, Rocket, Projectile };

// The picture of object i for the student: its click picks the object, the scan frames sit
// around it and the done mark is drawn on it.
PictureBox* ChoiceBox(FormAnimation& form, ChoiceControl control, int i);

struct ChoiceCycle {
  ChoiceControl control;
  // Plays the picked object; it gets ScanPos itself, and an activity that takes the number by
  // value copies it.
  std::function<void(int16_t& scanPos)> animate;
  QString closingPhrase;
  // Runs at each step of the timed scan, after the highlight's object has moved on and before
  // the highlight is placed around it.
  std::function<void()> beforeTimedScanStep = {};
  // Run at every framing of object k (each touch frame, the first highlight, every move of
  // the highlight), once the frame is fitted: just before and just after the object is
  // brought to the front.
  std::function<void(int k)> beforeRaise = {};
  std::function<void(int k)> afterRaise = {};
};

// Fits `frame` around `around`: 6 pixels larger, 3 up and to the left. It neither shows the
// frame nor changes the stacking.
void FitFrame(PictureBox* frame, QRectF around);

// The frame around `object`, fitted, the object brought in front of it, and shown.
void FrameAround(PictureBox* frame, PictureBox* object);

// Places the frames, introduces the activity, waits for the picks and plays the finale.
// Returns at once when the student asks to leave while it waits.
void PlayChoiceCycle(FormAnimation& form, const ChoiceCycle& cycle);

// Tests learn here that a pick's animation has returned (an activity may count the object
// before its animation ends); an empty function removes the observer.
void SetPickObserver(std::function<void()> observer);

}  // namespace activity
