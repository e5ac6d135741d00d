#pragma once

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
};

// The frame around `object`: 6 pixels larger, 3 up and to the left, with the object in front.
void FrameAround(PictureBox* frame, PictureBox* object);

// Places the frames, introduces the activity, waits for the picks and plays the finale.
// Returns at once when the student asks to leave while it waits.
void PlayChoiceCycle(FormAnimation& form, const ChoiceCycle& cycle);

}  // namespace activity
