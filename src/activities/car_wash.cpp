/*
 * Drives a car through a station and on to the right edge, changing its picture on the way. Setup
 * fills the shared name arrays and row heights, the run places the scene from them, and the choice
 * cycle then calls the animation with the number of the picked row. The car box itself returns to
 * its start to carry the done mark, while a second box takes over its final position.
 */
#include "activities/car_wash.h"

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

const activity::Fractions RowBottoms{{0.33, 0.66, 0.99}, {0.4, 0.85}, 0.5};

}  // namespace

void SetupCarWash(FormAnimation& form) {
  form.ClearStage();
  form.SetClickRocket();
  activity::LayoutRows(RowBottoms);
  NameCarWashMedia();
  RunCarWash(form);
}

void NameCarWashMedia() {
  const char* colours[] = {"yellow", "red", "blue"};
  for (int i = 1; i <= 3; ++i) {
    // Held as a QString so that the + below joins text; two plain C strings cannot be added.
    const QString colour = colours[i - 1];
    RocketPicture[i] = "racing_" + colour + "_dirty.jpg";
    TargetPicture[i] = "racing_wash.jpg";
    MotionPicture[i] = "racing_" + colour + ".jpg";
    SoundGo[i] = "racing_go.wav";
    SoundHit[i] = "racing_wash.wav";
  }
}

void RunCarWash(FormAnimation& form) {
  activity::CoverScreen(form);
  PlaceCarWashScene(form);
  // The last function runs in timed scanning, between the step to the next car and the framing of
  // it. It waits for its sound, so the highlight appears on the new car after the sound has ended.
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Rocket,
                                   [&form](int16_t& pick) { AnimateCarWash(form, pick); },
                                   "barker_way_to_go.wav",
                                   [] { Sound::PlayWavWait("com_scan", "DONT_LOOP"); }});
}

void PlaceCarWashScene(FormAnimation& form) {
  const float W = ScreenWidthPx;
  activity::LoadPictures(form.PicTarget, TargetPicture);
  activity::LoadPictures(form.PicRocket, RocketPicture);
  activity::HideAll(form.PicTarget, form.PicRocket);
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* station = form.PicTarget[i];
    PictureBox* car = form.PicRocket[i];
    station->Move(W / 3, RowY[i] - station->Height());
    car->Move(3, RowY[i] - car->Height());
  }
  for (int i = 1; i <= FieldSize; ++i) {
    form.PicTarget[i]->show();
    form.PicRocket[i]->show();
    // The station is in front of the car, so the car passes behind it.
    form.PicTarget[i]->BringToFront();
  }
  for (int i = 1; i <= FieldSize; ++i) {
    activity::ShowLaneLine(form, i, activity::BottomEdge(form.PicTarget[i]));
  }
}

void AnimateCarWash(FormAnimation& form, int16_t i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* car = form.PicRocket[i];
  PictureBox* station = form.PicTarget[i];
  const QPoint start = activity::StartOf(car);
  const float W = ScreenWidthPx;

  Sound::PlayWav(SoundGo[i], "LOOP");
  station->BringToFront();
  // The car stops when its left edge reaches the station's, at 400 on a screen 1200 wide. The
  // picture is changed there, with the station raised in front again before the events are pumped.
  activity::MoveWhile(form, car, 1, 0, [&] { return car->Left() < station->Left(); });
  car->LoadPicture(platform::ProgramPath(MotionPicture[i]));
  station->BringToFront();
  form.Pump();
  Sound::StopWav();
  // This call waits for the washing sound, which keeps the car in the station until it has played.
  Sound::PlayWavWait(SoundHit[i], "DONT_LOOP");
  Sound::PlayWav(SoundGo[i], "LOOP");
  activity::MoveWhile(form, car, 1, 0, [&] { return car->Left() < W - car->Width(); });

  Sound::StopWav();
  frame.CountPress();
  frame.MarkDone();
  frame.ShowScanAgain();
  frame.CountActivation();
  frame.ShowTouchScanAgain();
  // The copy must take its position before the car is sent back. With W at 1200 and a car 200
  // wide, it is placed with its left edge at 1000.
  PictureBox* copy = form.PicProjectile[i];
  copy->Move(car->Left(), car->Top());
  copy->LoadPicture(platform::ProgramPath(MotionPicture[i]));
  copy->show();
  car->Move(start.x(), start.y());
  activity::DrawBlackBox(car);
  form.OutlineRocket(i);
  frame.Finish();
}
