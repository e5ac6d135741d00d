/*
 * Plays a lane game in which two cars collide, back off, and knock each other into the poles at
 * either end. Setup names the media, placing stands cars and poles on a common line, and the
 * choice cycle is given AnimateBumperCar for the picked lane. The animation is a chain in which
 * each motion starts from where the last one left the cars, so steps cannot be reordered alone.
 * The car does not end at its starting place, which is why the closing fits the scan frames around
 * it anew.
 */
#include "activities/bumper_cars.h"

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

const activity::Fractions LaneCentres{{0.17, 0.5, 0.83}, {0.25, 0.75}, 0.5};
// Each car backs off 30 pixels, which widens the gap by 60, and the factor of 3 makes each of
// those steps wait three times as long.
const int BackOffSteps = 30;
const double BackOffFactor = 3;
const int ReboundSteps = 10;
const double PoleShakeHold = 0.015;

// A bump: the boing, the pole's frames, and the rattle waited for.
void ShakePole(FormAnimation& form, void (FormAnimation::*animateFrames)(int16_t, double), int16_t i) {
  // The boing is started without waiting, and the frames follow; the rattle after them is waited
  // for, which holds the cars still until it ends. The member pointer lets one routine shake
  // either pole.
  Sound::PlayWav("bumper_boing.wav", "DONT_LOOP");
  (form.*animateFrames)(i, PoleShakeHold);
  Sound::PlayWavWait("bumper_glass.wav", "DONT_LOOP");
}

// The wind-up waited for, then the fast hum on and on.
void RevUpFast() {
  // Waiting matters here, because starting the hum would cut off a wind-up that was still playing.
  Sound::PlayWavWait("bumper_rev_more.wav", "DONT_LOOP");
  Sound::PlayWav("bumper_fast.wav", "LOOP");
}

// Started over a looping hum, this single sound also ends the hum at the moment of impact.
void Collide() { Sound::PlayWav("bumper_collide.wav", "DONT_LOOP"); }

}  // namespace

void SetupBumperCar(FormAnimation& form) {
  form.ClearStage();
  form.SetClickRocket();
  activity::LayoutRows(LaneCentres);
  NameBumperCarMedia();
  RunBumperCar(form);
}

void NameBumperCarMedia() {
  const char* own[] = {"green", "purple", "pink"};
  const char* other[] = {"blue", "red", "yellow"};
  // The colour lists count from 0 and the lanes from 1, so lane 2 has the purple car facing the
  // red one. Each pole's picture is frame 1 of the series whose name is in the matching frames
  // array.
  for (int i = 1; i <= 3; ++i) {
    RocketPicture[i] = QString("bumper_car_") + own[i - 1] + ".jpg";
    TargetPicture[i] = QString("bumper_car_") + other[i - 1] + ".jpg";
    Scenery1Picture[i] = "bumper_pole_left1.jpg";
    Scenery2Picture[i] = "bumper_pole_right1.jpg";
    Scenery1Frames[i] = "bumper_pole_left";
    Scenery2Frames[i] = "bumper_pole_right";
    SecondMedia[i] = "bumper_start.wav";  // a sound in this activity
    SoundGo[i] = "bumper_move.wav";
  }
}

void RunBumperCar(FormAnimation& form) {
  activity::CoverScreen(form);
  PlaceBumperCarScene(form);
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Rocket,
                                   [&form](int16_t& pick) { AnimateBumperCar(form, pick); },
                                   "barker_that_was_fun.wav"});
}

void PlaceBumperCarScene(FormAnimation& form) {
  const float W = ScreenWidthPx;
  activity::LoadPictures(form.PicTarget, TargetPicture);
  activity::LoadPictures(form.PicRocket, RocketPicture);
  for (int i = 1; i <= 3; ++i) {
    activity::LoadKeepingItsSize(form.PicScenery1[i], Scenery1Picture[i]);
    activity::LoadKeepingItsSize(form.PicScenery2[i], Scenery2Picture[i]);
  }
  activity::HideAll(form.PicTarget, form.PicRocket, form.PicScenery1, form.PicScenery2);
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* own = form.PicRocket[i];
    PictureBox* other = form.PicTarget[i];
    PictureBox* leftPole = form.PicScenery1[i];
    PictureBox* rightPole = form.PicScenery2[i];
    // The poles are loaded before this, since their widths set the cars' places: a left pole 40
    // wide puts the student's car at 43, and the other car ends 3 pixels short of the right pole.
    own->Move(leftPole->Width() + 3, RowY[i] - own->Height() / 2);
    other->Move(W - rightPole->Width() - other->Width() - 3, RowY[i] - other->Height() / 2);
    // Both poles stand on the line under the student's car.
    const float floor = activity::BottomEdge(own);
    // The floor comes from the car's bottom edge, so the car has to be moved before the poles.
    leftPole->Move(0, floor - leftPole->Height());
    rightPole->Move(W - rightPole->Width(), floor - rightPole->Height());
  }
  for (int i = 1; i <= FieldSize; ++i) {
    form.PicTarget[i]->show();
    form.PicRocket[i]->show();
    form.PicScenery1[i]->show();
    form.PicScenery2[i]->show();
  }
  // The line is drawn at the car's bottom edge, the same height the poles stand on.
  for (int i = 1; i <= FieldSize; ++i) {
    activity::ShowLaneLine(form, i, activity::BottomEdge(form.PicRocket[i]));
  }
}

void AnimateBumperCar(FormAnimation& form, int16_t i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* own = form.PicRocket[i];
  PictureBox* other = form.PicTarget[i];
  const PictureBox* leftPole = form.PicScenery1[i];
  const PictureBox* rightPole = form.PicScenery2[i];
  // Captured by reference, so each test reads the cars' present edges. It turns false once they
  // touch or overlap, and serves the first approach, the second ram and the rebound from the right
  // pole.
  const auto apart = [&] { return activity::RightEdge(own) < other->Left(); };

  Sound::PlayWav(SecondMedia[i], "DONT_LOOP");
  RevUpFast();
  // Both cars move, so the gap closes by 2 pixels a step: a gap of 101 takes 51 steps and ends
  // with an overlap of 1.
  activity::StepWhile(form, apart, [&] {
    own->SetLeft(own->Left() + 1);
    other->SetLeft(other->Left() - 1);
  });
  Sound::StopWav();
  Collide();
  activity::StepTimes(form, BackOffSteps,
                      [&] {
                        own->SetLeft(own->Left() - 1);
                        other->SetLeft(other->Left() + 1);
                      },
                      BackOffFactor);
  form.WaitSeconds(1);

  Sound::PlayWavWait("bumper_rev.wav", "DONT_LOOP");
  Sound::PlayWav(SoundGo[i], "LOOP");
  // Only the student's car drives this time; the other waits where it backed off to.
  activity::MoveWhile(form, own, 1, 0, apart);
  Collide();
  // The student's car stays at the point of impact while the other is knocked on to the right
  // pole. That resting place is what the other car runs into on its way back.
  activity::MoveWhile(form, other, 1, 0, [&] { return activity::RightEdge(other) < rightPole->Left(); });
  ShakePole(form, &FormAnimation::AnimateScenery2Frames, i);
  RevUpFast();

  activity::MoveWhile(form, other, -1, 0, apart);
  Collide();
  // The car set out 3 pixels from the pole and has moved in whole pixels, so it stops exactly at
  // the pole's edge.
  activity::MoveWhile(form, own, -1, 0, [&] { return activity::RightEdge(leftPole) < own->Left(); });
  ShakePole(form, &FormAnimation::AnimateScenery1Frames, i);
  // The rebound leaves the car 10 pixels from the pole, 7 to the right of where it began.
  activity::StepTimes(form, ReboundSteps, [&] { own->SetLeft(own->Left() + 1); });

  Sound::StopWav();
  frame.CountPress();
  frame.MarkDone();
  frame.CountActivation();
  if (frame.TouchScanWasShown()) own->BringToFront();
  // The frame is fitted to the car's present geometry, since its place at the opening no longer
  // matches.
  frame.ShowTouchScanAgainAround(own->Geometry());
  if (frame.ScanWasShown()) own->BringToFront();
  frame.ShowScanAgainAround(own->Geometry());
  form.OutlineRocket(i);
  frame.ResumeMusic();  // no pump: the next pass of the choice cycle paints the end
}
