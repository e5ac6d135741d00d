#include "activities/dolphins.h"

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

const activity::Fractions ColumnCentres{{0.2, 0.55, 0.9}, {0.3, 0.7}, 0.6};
// The ball hangs and bounces with its top this far above the water's top.
constexpr float AboveTheWater = 100;
// The fish waits with this much of it above the water's top.
constexpr float FishShowing = 80;

void Up(PictureBox* box) { box->SetTop(box->Top() - 1); }
void Down(PictureBox* box) { box->SetTop(box->Top() + 1); }

}  // namespace

void SetupDolphin(FormAnimation& form) {
  form.ClearStage();
  form.SetClickRocket();
  for (int i = 1; i <= 3; ++i) ObjectOffset[i] = -80;
  activity::LayoutColumns(ColumnCentres);
  NameDolphinMedia();
  RunDolphin(form);
}

void NameDolphinMedia() {
  for (int i = 1; i <= 3; ++i) {
    const QString n = QString::number(i);
    RocketPicture[i] = "dolphin_fish" + n + ".jpg";
    TargetPicture[i] = "dolphin_ball" + n + ".jpg";
    ProjectilePicture[i] = "dolphin_string" + n + ".jpg";
    Scenery1Picture[i] = "dolphin_box" + n + ".jpg";
    Scenery2Picture[i] = "dolphin_splash.jpg";
    SoundGo[i] = "dolphin_up.wav";
    SoundBack[i] = "dolphin_move.wav";
    SoundExtra[i] = "dolphin_down.wav";
  }
  BasePicture[1] = "dolphin_fake_water.jpg";
}

void RunDolphin(FormAnimation& form) {
  activity::CoverScreen(form);
  if (!PlaceDolphinScene(form)) return;
  // The water stays in front of the fishes and their frames wherever they overlap it.
  activity::PlayChoiceCycle(form, {.control = activity::ChoiceControl::Rocket,
                                   .animate = [&form](int16_t& pick) { AnimateDolphin(form, pick); },
                                   .closingPhrase = "barker_that_was_great.wav",
                                   .afterRaise = [&form](int) { form.PicBase[1]->BringToFront(); }});
}

bool PlaceDolphinScene(FormAnimation& form) {
  activity::LoadPictures(form.PicProjectile, ProjectilePicture);
  activity::LoadPictures(form.PicRocket, RocketPicture);
  activity::LoadPictures(form.PicTarget, TargetPicture);
  for (int i = 1; i <= 3; ++i) {
    activity::LoadKeepingItsSize(form.PicScenery1[i], Scenery1Picture[i]);
    activity::LoadKeepingItsSize(form.PicScenery2[i], Scenery2Picture[i]);
  }
  PictureBox* water = form.PicBase[1];
  water->LoadPicture(platform::ProgramPath(BasePicture[1]));
  activity::HideAll(form.PicProjectile, form.PicRocket, form.PicTarget, form.PicScenery1);
  water->hide();
  water->Move(0, ScreenHeightPx - water->Height());
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* box = form.PicScenery1[i];
    PictureBox* string = form.PicProjectile[i];
    PictureBox* ball = form.PicTarget[i];
    PictureBox* fish = form.PicRocket[i];
    box->SetTop(1);
    activity::CentreOnColumn(box, i);
    string->Move(box->Left(), activity::BottomEdge(box) + 1);
    ball->Move(box->Left() + 5, string->Top() - ball->Height());  // sitting on the string's top
    ball->BringToFront();
    fish->Move(ball->Left() + ObjectOffset[i], water->Top() - FishShowing);
    fish->BringToFront();
    water->BringToFront();
    form.PicScenery2[i]->Move(ball->Left(), water->Top());  // the splash, hidden until the throw
  }
  water->show();
  // A leave asked for before the activity began (while the last one's finale played) is seen here.
  form.Pump();
  if (ExitRequest == 1) return false;
  for (int i = 1; i <= FieldSize; ++i) {
    for (PictureBox* part : {form.PicRocket[i], form.PicProjectile[i], form.PicScenery1[i], form.PicTarget[i]}) {
      part->show();
    }
    form.PicTarget[i]->BringToFront();
    water->BringToFront();
  }
  return true;
}

void AnimateDolphin(FormAnimation& form, int16_t i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* fish = form.PicRocket[i];
  PictureBox* ball = form.PicTarget[i];
  PictureBox* string = form.PicProjectile[i];
  PictureBox* splash = form.PicScenery2[i];
  PictureBox* water = form.PicBase[1];
  const QPoint start = activity::StartOf(fish);
  const auto ballAboveItsPlace = [&] { return water->Top() - AboveTheWater > ball->Top(); };

  Sound::PlayWav(SoundGo[i], "DONT_LOOP");
  // The leap, up to the string's ring.
  activity::MoveWhile(form, fish, 0, -1, [&] { return activity::BottomEdge(string) <= fish->Top(); });
  Sound::PlayWavWait("dolphin_grab.wav", "DONT_LOOP");
  Sound::PlayWav(SoundBack[i], "LOOP");
  // The pull: fish, string and ball down together.
  activity::StepWhile(form, ballAboveItsPlace,
                      [&] {
                        for (PictureBox* pulled : {fish, string, ball}) Down(pulled);
                      },
                      0.5);
  fish->SetTop(ball->Height() + ball->Top());  // its snout under the ball
  Sound::PlayWavWait(SoundExtra[i], "DONT_LOOP");
  Sound::PlayWavWait("dolphin_noise_short.wav", "DONT_LOOP");
  // The lift, ball and fish, off the string, which stays where it was pulled.
  activity::StepWhile(form, [&] { return activity::BottomEdge(ball) > water->Top() - AboveTheWater; },
                      [&] {
                        Up(ball);
                        Up(fish);
                      });

  for (int bounce = 1; bounce <= 3; ++bounce) {
    Sound::PlayWav("dolphin_boing.wav", "DONT_LOOP");
    activity::StepTimes(form, 80, [&] {
      Up(ball);
      Down(fish);
    });
    activity::StepTimes(form, 80, [&] {
      Down(ball);
      Up(fish);
    });
  }

  // The throw: the ball flies off the top while the fish dives; the splash rises out of the
  // water once the fish is under it, and is gone after half as many steps again as it is tall.
  Sound::PlayWav("dolphin_final_boing.wav", "DONT_LOOP");
  splash->show();
  int16_t steps = 0;
  activity::StepWhile(form, [&] { return ball->Top() > 0; },
                      [&] {
                        Up(ball);
                        Down(fish);
                        ++steps;
                        if (1.5f * splash->Height() < steps) splash->hide();
                        if (fish->Top() >= water->Top()) Up(splash);
                      },
                      1.0 / 6);
  splash->hide();
  Sound::StopWav();
  Sound::PlayWav("ray_cruise.wav", "LOOP");
  // The fall, behind the fish and the water.
  activity::StepWhile(form, ballAboveItsPlace,
                      [&] {
                        Down(ball);
                        fish->BringToFront();
                        water->BringToFront();
                      },
                      0.5);
  Sound::StopWav();
  Sound::PlayWavWait("dolphin_down.wav", "DONT_LOOP");

  frame.CountActivation();
  frame.MarkDone();
  Sound::StopWav();
  frame.CountPress();
  frame.ShowScanAgain();
  frame.ShowTouchScanAgain();
  for (PictureBox* raised : {ball, form.PicTouchScan[i], form.PicScan, fish, water}) raised->BringToFront();
  form.Pump();
  // In simple cause and effect the fish stays down where the throw left it, unmarked.
  if (Options::AccessMethod != Options::CauseAndEffect) {
    fish->Move(start.x(), start.y());
    form.OutlineRocket(i);
  }
  frame.Finish();
}
