/*
 * Plays a row game in which a dart bursts a balloon and a board brings a yoyo. Setup fills the
 * shared Globvars arrays, placing reads them to load and position the pictures, and the choice
 * cycle is given AnimateBalloon as the action for a picked row. The animation's motions can end
 * early when the student leaves, and those exits go through the frame's Leave. Only a full run
 * reaches the press count, the done mark and the dart's return.
 */
#include "activities/balloon.h"

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

// Fractions for three, two and one row, in that order; each balloon is centred on the resulting
// RowY.
const activity::Fractions RowCentres{{0.17, 0.5, 0.83}, {0.25, 0.75}, 0.5};
const char* const BoardSound = "bal_prize.wav";

}  // namespace

void SetupBalloon(FormAnimation& form) {
  form.ClearStage();
  form.SetClickRocket();
  // These offsets and the margin are read while the scene is placed, so they are set before
  // RunBalloon. An offset of 45 puts the dart's top 45 pixels below its balloon's top.
  for (int i = 1; i <= 3; ++i) ObjectOffset[i] = 45;
  TargetMargin = 10;
  activity::LayoutRows(RowCentres);
  NameBalloonMedia();
  RunBalloon(form);
}

void NameBalloonMedia() {
  const char* balloons[] = {"green", "purple", "red"};
  const char* yoyos[] = {"red", "yellow", "purple"};
  // The shared arrays count from 1 and the colour lists from 0. Row 2 therefore gets
  // bal_balloon_purple.jpg and yoyo_yellow.jpg. All three rows are named whatever FieldSize is.
  for (int i = 1; i <= 3; ++i) {
    const QString colour = balloons[i - 1];
    TargetPicture[i] = "bal_balloon_" + colour + ".jpg";
    SecondMedia[i] = "bal_balloon_" + colour + "_burst.jpg";
    RocketPicture[i] = "bal_dart_" + colour + ".jpg";
    PrizePicture[i] = "prizes.jpg";
    MotionPicture[i] = QString("yoyo_") + yoyos[i - 1] + ".jpg";
    SoundGo[i] = "bal_jet.wav";
    SoundHit[i] = "bal_balloon_pop.wav";
  }
}

void RunBalloon(FormAnimation& form) {
  activity::CoverScreen(form);
  PlaceBalloonScene(form);
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Rocket,
                                   [&form](int16_t& pick) { AnimateBalloon(form, pick); },
                                   "barker_enjoy_prize.wav"});
}

void PlaceBalloonScene(FormAnimation& form) {
  const float W = ScreenWidthPx;
  activity::LoadPictures(form.PicTarget, TargetPicture);
  activity::LoadPictures(form.PicRocket, RocketPicture);
  for (int i = 1; i <= 3; ++i) activity::LoadKeepingItsSize(form.PicScenery2[i], MotionPicture[i]);
  activity::LoadPictures(form.PicPrize, PrizePicture);
  activity::HideAll(form.PicTarget, form.PicRocket);
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* balloon = form.PicTarget[i];
    PictureBox* board = form.PicPrize[i];
    // On a screen 1024 wide, a balloon 100 wide with margin 10 has its left at 914 and its right
    // edge at 1014.
    balloon->Move(W - balloon->Width() - TargetMargin, RowY[i] - balloon->Height() / 2);
    form.PicRocket[i]->Move(3, balloon->Top() + ObjectOffset[i]);
    // The board waits with its left on the screen's right edge, out of view, its bottom level with
    // the balloon's.
    board->Move(W, activity::BottomEdge(balloon) - board->Height());
  }
  // Showing waits until all rows are placed; rows beyond FieldSize are not shown.
  for (int i = 1; i <= FieldSize; ++i) {
    form.PicTarget[i]->show();
    form.PicRocket[i]->show();
  }
}

void AnimateBalloon(FormAnimation& form, int16_t& i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* dart = form.PicRocket[i];
  PictureBox* balloon = form.PicTarget[i];
  PictureBox* board = form.PicPrize[i];
  PictureBox* yoyo = form.PicScenery2[i];
  const QPoint start = activity::StartOf(dart);
  const float W = ScreenWidthPx;

  Sound::PlayWav(SoundGo[i], "LOOP");
  // The dart stops at the first step where its right edge reaches the balloon's left edge.
  if (!activity::StepWhileStaying(form, [&] { return activity::RightEdge(dart) < balloon->Left(); },
                                  [&] { dart->SetLeft(dart->Left() + 1); })) {
    return frame.Leave();
  }
  Sound::StopWav();

  balloon->LoadPicture(platform::ProgramPath(SecondMedia[i]));  // the burst
  form.Pump();
  if (!activity::StudentStays()) return frame.Leave();
  Sound::PlayWavWait(SoundHit[i], "DONT_LOOP");
  form.Pump();
  if (!activity::StudentStays()) return frame.Leave();
  Sound::PlayWavWait("zemi_silence_half_sec", "DONT_LOOP");
  balloon->hide();
  // Counted before the board moves, so leaving during either board motion keeps this count, while
  // the press and the done mark are not yet set.
  frame.CountActivation();

  Sound::PlayWav(BoardSound, "DONT_LOOP");
  dart->hide();
  board->show();
  // With W at 1024 the limit is about 341.3, so the board goes from 1024 to 341 in 683 steps.
  // Factor 2 doubles the delay of each step.
  if (!activity::StepWhileStaying(form, [&] { return W / 3 < board->Left(); },
                                  [&] { board->SetLeft(board->Left() - 1); }, 2)) {
    return frame.Leave();
  }
  Sound::StopWav();
  // The yoyo is placed level with the board's middle and shown behind it, so the board uncovers it
  // when it rolls away.
  yoyo->Move(board->Left(), board->Top() + board->Height() / 2 - yoyo->Height() / 2);
  board->BringToFront();
  yoyo->show();
  Sound::PlayWav("clown_prize.wav", "DONT_LOOP");
  Sound::PlayWav(BoardSound, "DONT_LOOP");  // cuts the other at once
  if (!activity::StepWhileStaying(form, [&] { return board->Left() < W + 1; },
                                  [&] { board->SetLeft(board->Left() + 1); }, 2)) {
    return frame.Leave();
  }

  Sound::StopWav();
  frame.CountPress();
  frame.ShowScanAgain();
  frame.MarkDone();
  frame.ShowTouchScanAgain();
  // The dart has been hidden since the burst. It is moved and blacked out before it is shown, and
  // outlined last so that the box does not cover the mark.
  dart->Move(start.x(), start.y());
  activity::DrawBlackBox(dart);
  dart->show();
  form.OutlineRocket(i);
  frame.Finish();
}
