/*
 * Plays a row-by-row knock-down game, from laying out the screen to the prize at the end of each
 * pick. Setup fills the shared per-row arrays with offsets, row heights and media names, and the
 * run then loads and places the pictures from them, so the names and RowY must be ready first. The
 * shared choice cycle calls the animation for each pick with the row to play. The animation works
 * on the picture boxes where the scene left them, and its steps depend on the positions reached by
 * the steps before.
 */
#include "activities/cans.h"

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

const activity::Fractions Floors{{0.33, 0.66, 0.99}, {0.4, 0.8}, 0.5};

}  // namespace

void SetupCans(FormAnimation& form) {
  form.ClearStage();
  form.SetClickRocket();
  // The offset is how far the ball's top sits below the top of the cans: with cans 200 high on a
  // floor at 600, the ball's top is at 400 + 40 = 440.
  for (int i = 1; i <= 3; ++i) ObjectOffset[i] = 40;
  activity::LayoutRows(Floors);
  NameCansMedia();
  RunCans(form);
}

void NameCansMedia() {
  // The rows count from 1 and this array from 0, hence the i - 1 below.
  const char* prizes[] = {"poppers", "blowers", "whistles"};
  for (int i = 1; i <= 3; ++i) {
    TargetPicture[i] = "cans_cans1.jpg";
    TargetFrames[i] = "cans_cans";
    BasePicture[i] = "cans_bulldozer.jpg";
    PrizePicture[i] = "prizes.jpg";
    Scenery2Picture[i] = QString("prize_") + prizes[i - 1] + ".jpg";
    RocketPicture[i] = "cans_ball.jpg";
    MotionPicture[i] = "cans_ball_spin.jpg";
    SoundGo[i] = "cans_ball.wav";
    SoundHit[i] = "cans_hit.wav";
  }
}

void RunCans(FormAnimation& form) {
  activity::CoverScreen(form);
  PlaceCansScene(form);
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Rocket,
                                   [&form](int16_t& pick) { AnimateCans(form, pick); },
                                   "barker_enjoy_prize.wav"});
}

void PlaceCansScene(FormAnimation& form) {
  const float W = ScreenWidthPx;
  // Only the objects of the field are loaded.
  activity::LoadPictures(form.PicTarget, TargetPicture, FieldSize);
  activity::LoadPictures(form.PicRocket, RocketPicture, FieldSize);
  activity::LoadPictures(form.PicBase, BasePicture, FieldSize);
  activity::LoadPictures(form.PicPrize, PrizePicture, FieldSize);
  for (int i = 1; i <= FieldSize; ++i) activity::LoadKeepingItsSize(form.PicScenery2[i], Scenery2Picture[i]);
  activity::HideAll(form.PicTarget, form.PicRocket);
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* cans = form.PicTarget[i];
    PictureBox* ball = form.PicRocket[i];
    PictureBox* bulldozer = form.PicBase[i];
    PictureBox* cart = form.PicPrize[i];
    PictureBox* prize = form.PicScenery2[i];
    // The order of the moves matters: the cart takes its floor from the cans and the prize takes
    // its height from the cart. With RowY at 600, the cans and the cart end at 600 and the prize
    // at 580.
    cans->Move(W - cans->Width(), RowY[i] - cans->Height());
    ball->Move(3, RowY[i] - cans->Height() + ObjectOffset[i]);
    bulldozer->Move(-bulldozer->Width(), RowY[i] - bulldozer->Height());
    cart->Move(W + cart->Width(), activity::BottomEdge(cans) - cart->Height());
    prize->Move(W, activity::BottomEdge(cart) - prize->Height() - 20);
  }
  // The bulldozer and the cart can be shown already because they stand beyond the screen's edges.
  // The prize is left out here; the animation shows it once the cart has brought it in.
  for (int i = 1; i <= FieldSize; ++i) {
    form.PicTarget[i]->show();
    form.PicRocket[i]->show();
    form.PicBase[i]->show();
    form.PicPrize[i]->show();
  }
  for (int i = 1; i <= FieldSize; ++i) activity::ShowLaneLine(form, i, RowY[i]);
}

void AnimateCans(FormAnimation& form, int16_t& i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* ball = form.PicRocket[i];
  PictureBox* cans = form.PicTarget[i];
  PictureBox* bulldozer = form.PicBase[i];
  PictureBox* cart = form.PicPrize[i];
  PictureBox* prize = form.PicScenery2[i];
  // Kept because the ball is later pushed off the screen and has to come back for its done mark.
  const QPoint start = activity::StartOf(ball);
  const float W = ScreenWidthPx;

  Sound::PlayWav(SoundGo[i], "LOOP");
  activity::SwapInIfPresent(ball, MotionPicture[i]);  // the spinning ball, when it is installed
  // The ball's right edge is measured anew at every test, so the roll ends at the cans whatever
  // the width of the spinning picture.
  activity::MoveWhile(form, ball, 1, 0, [&] { return activity::RightEdge(ball) < cans->Left(); });
  Sound::StopWav();
  ball->LoadPicture(platform::ProgramPath(RocketPicture[i]));
  form.Pump();
  Sound::PlayWav(SoundHit[i], "DONT_LOOP");
  form.AnimateTargetFrames(i);
  // The ball drops from its rolling height to the row's line, so that the bulldozer meets it on
  // the floor.
  activity::MoveWhile(form, ball, 0, 1, [&] { return activity::BottomEdge(ball) < form.PicDivide[i]->Top(); }, 0.25);
  activity::PumpFor(form, 1);

  Sound::PlayWav("cans_dumptruck.wav", "LOOP");
  // The bulldozer's right edge starts at 0 and stops at the ball, which is the first thing in its
  // way.
  activity::MoveWhile(form, bulldozer, 1, 0, [&] { return activity::RightEdge(bulldozer) < ball->Left(); });
  Sound::StopWav();
  Sound::PlayWav("cans_dumptruck_push.wav", "LOOP");
  // The three move by the same pixel in one step, which keeps their gaps. The bulldozer is the
  // leftmost, so once its left edge reaches W the ball and the cans are off the screen too.
  activity::StepWhile(form, [&] { return bulldozer->Left() < W; },
                      [&] {
                        for (PictureBox* pushed : {bulldozer, cans, ball}) pushed->SetLeft(pushed->Left() + 1);
                      });

  Sound::StopWav();
  Sound::PlayWav("cans_prize.wav", "DONT_LOOP");
  cart->BringToFront();
  // On a screen 1200 wide the cart stops with its left edge at 400.
  activity::MoveWhile(form, cart, -1, 0, [&] { return cart->Left() > W / 3; });
  Sound::StopWav();
  // The prize is put at the cart's left edge while still hidden, with the cart raised in front of
  // it. The cart then drives off and leaves the prize standing there.
  prize->SetLeft(cart->Left());
  cart->BringToFront();
  prize->show();
  Sound::PlayWav("cans_prize_machine.wav", "DONT_LOOP");
  activity::MoveWhile(form, cart, 1, 0, [&] { return cart->Left() < W + 1; });

  Sound::StopWav();
  frame.CountPress();
  frame.ShowScanAgain();
  frame.ShowTouchScanAgain();
  frame.MarkDone();
  frame.CountActivation();
  // The ball goes back before it is marked and outlined, so that both are done at its place in the
  // row.
  ball->Move(start.x(), start.y());
  activity::DrawBlackBox(ball);
  form.OutlineRocket(i);
  frame.Finish();
}
