#include "activities/motorcycle.h"


#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

// The top of each row's ground line.
const activity::Fractions GroundLines{{0.31, 0.64, 0.97}, {0.35, 0.85}, 0.5};

// The motorcycle rears up once it is this far past the ledge's left edge, by one pixel at each
// of this many steps.
constexpr float WheelieAfter = 25;
constexpr int16_t WheelieLifts = 2;

}  // namespace

void SetupMotorcycle(FormAnimation& form) {
  form.ClearStage();
  form.SetClickRocket();
  activity::LayoutRows(GroundLines);
  NameMotorcycleMedia();
  RunMotorcycle(form);
}

void NameMotorcycleMedia() {
  for (int i = 1; i <= 3; ++i) {
    const QString number = QString::number(i);
    RocketPicture[i] = "motor_cycle" + number + ".jpg";
    ExtraPicture[i] = "motor_cycle" + number + "B.jpg";
    ProjectilePicture[i] = "motor_cycle_reverse" + number + ".jpg";
    TargetPicture[i] = "motor_pipes.jpg";
    BasePicture[i] = "motor_ledge.jpg";
    SoundAux[i] = "motor_rev.wav";
    SoundGo[i] = "motor_go.wav";
    SoundHit[i] = "motor_shatter.wav";
  }
}

void RunMotorcycle(FormAnimation& form) {
  activity::CoverScreen(form);
  PlaceMotorcycleScene(form);
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Rocket,
                                   [&form](int16_t& pick) { AnimateMotorcycle(form, pick); },
                                   "barker_that_was_great.wav"});
}

void PlaceMotorcycleScene(FormAnimation& form) {
  // All three objects are loaded, whatever the field.
  activity::LoadPictures(form.PicProjectile, ProjectilePicture);
  activity::LoadPictures(form.PicTarget, TargetPicture);
  activity::LoadPictures(form.PicRocket, RocketPicture);
  activity::LoadPictures(form.PicBase, BasePicture);
  activity::HideAll(form.PicTarget, form.PicRocket, form.PicProjectile);
  for (int i = 1; i <= FieldSize; ++i) activity::ShowLaneLine(form, i, RowY[i]);
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* ledge = form.PicBase[i];
    PictureBox* pipes = form.PicTarget[i];
    const float ground = form.PicDivide[i]->Top();
    ledge->Move(3, ground - ledge->Height());
    form.PicRocket[i]->Move(3, ledge->Top() - form.PicRocket[i]->Height());
    // The pipes stand their own width and a pixel from the left edge, whatever the ledge's width.
    pipes->Move(pipes->Width() + 1, ground - pipes->Height());
  }
  for (int i = 1; i <= FieldSize; ++i) {
    form.PicTarget[i]->show();
    form.PicRocket[i]->show();
    form.PicBase[i]->show();
  }
}

void AnimateMotorcycle(FormAnimation& form, int16_t i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* bike = form.PicRocket[i];
  PictureBox* reverse = form.PicProjectile[i];
  PictureBox* pipes = form.PicTarget[i];
  const PictureBox* ledge = form.PicBase[i];
  const float ground = form.PicDivide[i]->Top();
  const float W = ScreenWidthPx;

  Sound::PlayWavWait(SoundAux[i], "DONT_LOOP");
  const QPoint start = activity::StartOf(bike);
  Sound::PlayWav(SoundGo[i], "LOOP");

  // Off the ledge and over the pipes: a short wheelie that keeps the rear wheel where it was,
  // then level flight.
  int16_t lifts = 0;
  activity::StepWhile(form, [&] { return bike->Left() < activity::RightEdge(pipes); },
                      [&] {
                        bike->SetLeft(bike->Left() + 1);
                        if (lifts >= WheelieLifts || ledge->Left() + WheelieAfter >= bike->Left()) return;
                        if (lifts == 0) {
                          const int16_t bottom = activity::RoundedToPixel(activity::BottomEdge(bike));
                          bike->LoadPicture(platform::ProgramPath(ExtraPicture[i]));
                          bike->SetTop(bottom - bike->Height());
                          form.Pump();
                        }
                        bike->SetTop(bike->Top() - 1);
                        ++lifts;
                      });

  // Down one pixel per pixel forward; once on the ground, on its own picture again with the
  // engine restarted, and off the right edge.
  bool landed = false;
  activity::StepWhile(form, [&] { return bike->Left() < W + 1; },
                      [&] {
                        bike->SetLeft(bike->Left() + 1);
                        if (activity::BottomEdge(bike) < ground) {
                          bike->SetTop(bike->Top() + 1);
                        } else if (!landed) {
                          bike->LoadPicture(platform::ProgramPath(RocketPicture[i]));
                          bike->SetTop(ground - bike->Height());
                          form.Pump();
                          landed = true;
                          Sound::StopWav();
                          Sound::PlayWav(SoundGo[i], "LOOP");
                        }
                      });

  // The rider facing back waits a second just off the right edge, then rides into the pipes.
  reverse->Move(bike->Left(), bike->Top());
  reverse->show();
  activity::PumpFor(form, 1);
  activity::MoveWhile(form, reverse, -1, 0, [&] { return activity::RightEdge(pipes) < reverse->Left(); });
  pipes->LoadPicture(platform::ProgramPath("motor_pipes_broken.jpg"));
  form.Pump();
  Sound::PlayWavWait(SoundHit[i], "DONT_LOOP");
  Sound::StopWav();

  frame.MarkDone();
  frame.CountActivation();
  frame.CountPress();
  frame.ShowScanAgain();
  frame.ShowTouchScanAgain();
  bike->Move(start.x(), start.y());
  activity::DrawBlackBox(bike);
  form.OutlineRocket(i);
  frame.Finish();
}
