#include "activities/ferris_wheel.h"

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "activities/wheel.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

// The middle of each button.
const activity::Fractions ButtonRows{{0.17, 0.5, 0.83}, {0.25, 0.75}, 0.5};

constexpr int CarCount = 6;
constexpr int16_t Forward = 1, Backward = 2, ForwardAndBack = 3;

}  // namespace

void SetupFerrisWheel(FormAnimation& form) {
  form.ClearStage();
  form.SetClickRocket();
  activity::LayoutRows(ButtonRows);
  NameFerrisWheelMedia();
  RunFerrisWheel(form);
  // The rims of the run and of every turn lie on the window's own surface, which the next
  // activity's ClearStage leaves alone. A black box filled over the whole window covers them,
  // and that is exactly what emptying the surface shows: the window's black. An outline would
  // leave them all under the next activity.
  form.ClearDrawing();
  form.Pump();
}

void NameFerrisWheelMedia() {
  RocketPicture[1] = "ferris_button_forward.jpg";
  RocketPicture[2] = "ferris_button_backward.jpg";
  RocketPicture[3] = "ferris_button_f_and_b.jpg";
  for (int car = 1; car <= CarCount; ++car) TargetPicture[car] = "ferris_car" + QString::number(car) + ".jpg";
  for (int i = 1; i <= 3; ++i) SoundGo[i] = "ferris_spin.wav";
}

void RunFerrisWheel(FormAnimation& form) {
  WheelRadius = 200;
  activity::CoverScreen(form);
  PlaceFerrisWheelScene(form);
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Rocket,
                                   [&form](int16_t& pick) { AnimateFerrisWheel(form, pick); },
                                   "barker_that_was_fun.wav"});
}

void PlaceFerrisWheelScene(FormAnimation& form) {
  // All six cars and all three buttons, whatever the field.
  activity::LoadPictures(form.PicTarget, TargetPicture, CarCount);
  activity::LoadPictures(form.PicRocket, RocketPicture);
  // The point the cars' corners turn round: 0.66 of the screen's width, half its height.
  WheelLeft = activity::ScreenFractionOfWidth(0.66);
  WheelTop = activity::ScreenFractionOfHeight(0.5);
  WheelCar = 0;
  for (LoopIndex = 1; LoopIndex <= 360; LoopIndex = static_cast<int16_t>(LoopIndex + 60)) {
    ++WheelCar;
    PlaceWheelCar(form, WheelCar, LoopIndex);
  }
  activity::HideAll(form.PicTarget, form.PicRocket);
  DrawWheelRim(form);
  form.Pump();
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* button = form.PicRocket[i];
    button->Move(3, RowY[i] - button->Height() / 2);
  }
  for (int car = 1; car <= CarCount; ++car) form.PicTarget[car]->show();
  for (int i = 1; i <= FieldSize; ++i) form.PicRocket[i]->show();
}

void AnimateFerrisWheel(FormAnimation& form, int16_t i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;

  Sound::PlayWav(SoundGo[i], "DONT_LOOP");
  if (i == Forward || i == ForwardAndBack) TurnWheelForward(form);
  if (i == Backward || i == ForwardAndBack) TurnWheelBack(form);

  frame.MarkDone();
  frame.CountActivation();
  form.Pump();
  Sound::StopWav();  // the spinning sound, if it still plays
  frame.CountPress();
  frame.ShowScanAgain();
  frame.ShowTouchScanAgain();
  form.OutlineRocket(i);
  frame.Finish();
}
