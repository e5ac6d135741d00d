#include "activities/roller_coaster.h"

#include <algorithm>

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

const activity::Fractions RowTops{{0.02, 0.33, 0.66}, {0.1, 0.55}, 0.4};
// The delay factor of the rolls to the loop and home; the ride off the screen and back is at 1.
constexpr double Slowly = 3;

}  // namespace

void SetupRollerCoaster(FormAnimation& form) {
  form.ClearStage();
  form.SetClickRocket();
  activity::LayoutRows(RowTops);
  NameRollerCoasterMedia();
  RunRollerCoaster(form);
}

void NameRollerCoasterMedia() {
  for (int i = 1; i <= 3; ++i) {
    RocketPicture[i] = "roller_car" + QString::number(i) + ".jpg";
    TargetPicture[i] = "roller_pipe.jpg";
    Scenery1Picture[i] = "roller_track_thin.jpg";
    Scenery2Picture[i] = "roller_track_thin.jpg";
    SoundGo[i] = "roller_move.wav";
    SoundHit[i] = "roller_scream.wav";
  }
}

void RunRollerCoaster(FormAnimation& form) {
  activity::CoverScreen(form);
  PlaceRollerCoasterScene(form);
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Rocket,
                                   [&form](int16_t& pick) { AnimateRollerCoaster(form, pick); },
                                   "barker_that_was_fun.wav"});
}

void PlaceRollerCoasterScene(FormAnimation& form) {
  const float W = ScreenWidthPx;
  activity::LoadPictures(form.PicTarget, TargetPicture);
  for (int i = 1; i <= 3; ++i) {
    activity::LoadKeepingItsSize(form.PicScenery1[i], Scenery1Picture[i]);
    activity::LoadKeepingItsSize(form.PicScenery2[i], Scenery2Picture[i]);
  }
  activity::LoadPictures(form.PicRocket, RocketPicture);
  activity::HideAll(form.PicTarget, form.PicRocket);
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* pipe = form.PicTarget[i];
    PictureBox* car = form.PicRocket[i];
    PictureBox* leftTrack = form.PicScenery1[i];
    PictureBox* rightTrack = form.PicScenery2[i];
    pipe->Move((W - pipe->Width()) / 2, RowY[i]);
    car->Move(5, pipe->Top() + 3);
    leftTrack->Move(1, activity::BottomEdge(car));
    // up to the loop's left edge; a loop wider than the screen leaves no room for it
    leftTrack->SetWidth(std::max(0.0f, pipe->Left() - 1));
    // from the loop's foot on past the right edge (only the part up to the edge shows)
    rightTrack->Move(activity::RightEdge(pipe), activity::BottomEdge(pipe));
    rightTrack->SetWidth(W - pipe->Left() + pipe->Width() + 1);
    pipe->BringToFront();
  }
  for (int i = 1; i <= FieldSize; ++i) {
    for (PictureBox* part : {form.PicTarget[i], form.PicRocket[i], form.PicScenery1[i], form.PicScenery2[i]}) {
      part->show();
    }
  }
}

void AnimateRollerCoaster(FormAnimation& form, int16_t i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* car = form.PicRocket[i];
  PictureBox* pipe = form.PicTarget[i];
  const QPoint start = activity::StartOf(car);
  const float W = ScreenWidthPx;
  // Each step keeps the loop in front of the car, so that the car passes behind it.
  const auto roll = [&](float dx) {
    return [=] {
      car->SetLeft(car->Left() + dx);
      pipe->BringToFront();
    };
  };

  Sound::PlayWav(SoundGo[i], "LOOP");
  activity::StepWhile(form, [&] { return car->Left() < pipe->Left(); }, roll(1), Slowly);  // to the loop and into it
  car->SetTop(form.PicScenery2[i]->Top() - car->Height() - 1);  // out at its foot, over the right track
  Sound::StopWav();
  Sound::PlayWav(SoundHit[i], "LOOP");
  activity::StepWhile(form, [&] { return car->Left() < W; }, roll(1));
  form.WaitSeconds(1);
  activity::StepWhile(form, [&] { return car->Left() > pipe->Left(); }, roll(-1));
  Sound::PlayWav(SoundGo[i], "LOOP");
  car->SetTop(start.y());
  activity::StepWhile(form, [&] { return car->Left() > start.x(); }, roll(-1), Slowly);
  Sound::PlayWavWait("roller_brake.wav", "DONT_LOOP");

  frame.MarkDone();
  frame.CountActivation();
  form.Pump();
  Sound::StopWav();
  frame.CountPress();
  frame.ShowScanAgain();
  frame.ShowTouchScanAgain();
  car->Move(start.x(), start.y());
  activity::DrawBlackBox(car);
  form.OutlineRocket(i);
  frame.Finish();
}
