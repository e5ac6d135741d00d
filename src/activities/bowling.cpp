/*
 * Plays a lane game in which a ball knocks pins off the screen and a pusher sends it back. Setup
 * names the media and lays out the lanes, placing puts pins, ball and pusher at matching heights,
 * and the choice cycle is given AnimateBowling for the picked lane. Each motion stops on the edge
 * of another picture, the screen edge or the saved start, so the order of the motions matters: the
 * pusher stops against the ball where the pins left it.
 */
#include "activities/bowling.h"

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

using namespace Globvars;

namespace {

// The middle of each lane; the lower of two lanes sits at 0.7, not 0.75.
const activity::Fractions LaneMiddles{{0.17, 0.5, 0.83}, {0.25, 0.7}, 0.5};

// The pusher's whirr, one sound for every lane (the bell's setup puts it in the same place).
constexpr int PusherSound = 3;

}  // namespace

void SetupBowling(FormAnimation& form) {
  form.ClearStage();
  form.SetClickRocket();
  activity::LayoutRows(LaneMiddles);
  NameBowlingMedia();
  RunBowling(form);
}

// TargetPicture names the first pin frame, and TargetFrames holds the same name without its number
// and ending. SoundGo and SoundBack are the same roll, used on the way out and on the way back.
void NameBowlingMedia() {
  for (int i = 1; i <= 3; ++i) {
    RocketPicture[i] = "bowl_ball.jpg";
    MotionPicture[i] = "bowl_ball_motion.jpg";
    TargetPicture[i] = "bowl_pin1.jpg";
    TargetFrames[i] = "bowl_pin";
    Scenery2Picture[i] = "bell_pusher.jpg";
    SoundGo[i] = "bowl_ball.wav";
    SoundBack[i] = "bowl_ball.wav";
    SoundHit[i] = "bowl_pin.wav";
  }
  BellSounds[PusherSound] = "bell_push.wav";
}

void RunBowling(FormAnimation& form) {
  activity::CoverScreen(form);
  PlaceBowlingScene(form);
  activity::PlayChoiceCycle(form, {activity::ChoiceControl::Rocket,
                                   [&form](int16_t& pick) { AnimateBowling(form, pick); },
                                   "barker_good_job.wav"});
}

void PlaceBowlingScene(FormAnimation& form) {
  const float W = ScreenWidthPx;
  activity::LoadPictures(form.PicTarget, TargetPicture);
  activity::LoadPictures(form.PicRocket, RocketPicture);
  for (int i = 1; i <= 3; ++i) activity::LoadKeepingItsSize(form.PicScenery2[i], Scenery2Picture[i]);
  activity::HideAll(form.PicTarget, form.PicRocket);
  for (int i = 1; i <= FieldSize; ++i) {
    PictureBox* pins = form.PicTarget[i];
    PictureBox* ball = form.PicRocket[i];
    PictureBox* pusher = form.PicScenery2[i];
    // Two thirds of a 1024 pixel screen puts the pins' left at about 682.7.
    pins->Move(W / 3 * 2, RowY[i] - pins->Height() / 2);
    // Ball and pins share a bottom edge, so both rest on the lane line drawn below. The pins must
    // be moved first, because the ball's top is worked out from them: with pins 120 high and a
    // ball 60 high, the ball's top is 60 lower.
    ball->Move(3, activity::BottomEdge(pins) - ball->Height());
    pusher->Move(W + 1, ball->Top() + ball->Height() / 2 - pusher->Height() / 2);  // hidden beyond the edge
  }
  for (int i = 1; i <= FieldSize; ++i) {
    form.PicTarget[i]->show();
    form.PicRocket[i]->show();
  }
  for (int i = 1; i <= FieldSize; ++i) {
    activity::ShowLaneLine(form, i, activity::BottomEdge(form.PicTarget[i]));
  }
}

// The motions use MoveWhile, which does not look at ExitRequest, so each one runs to its own end
// condition.
void AnimateBowling(FormAnimation& form, int16_t i) {
  activity::AnimationFrame frame(form, i);
  if (!frame.Open()) return;
  PictureBox* ball = form.PicRocket[i];
  PictureBox* pins = form.PicTarget[i];
  PictureBox* pusher = form.PicScenery2[i];
  // Saved before the roll, because the return motion needs the ball's first left position as its
  // limit.
  const QPoint start = activity::StartOf(ball);
  const float W = ScreenWidthPx;

  Sound::PlayWav(SoundGo[i], "DONT_LOOP");
  activity::SwapInIfPresent(ball, MotionPicture[i]);  // the spinning ball, when it is installed
  // Both edges are read again at each test, so the stop still fits if the motion picture has
  // another width.
  activity::MoveWhile(form, ball, 1, 0, [&] { return activity::RightEdge(ball) < pins->Left(); });
  Sound::StopWav();
  Sound::PlayWav(SoundHit[i], "DONT_LOOP");
  // The still picture goes back before the pins fall, so the ball rests while their frames play.
  ball->LoadPicture(platform::ProgramPath(RocketPicture[i]));
  form.AnimateTargetFrames(i);
  // The pins slide until their left reaches the screen's right edge, which takes them wholly out
  // of view and clears the way for the pusher.
  activity::MoveWhile(form, pins, 1, 0, [&] { return pins->Left() < W; });
  // The lane counts as played before the pusher comes; the press is counted at the end.
  frame.MarkDone();
  frame.CountActivation();

  form.WaitSeconds(1);
  Sound::PlayWav(BellSounds[PusherSound], "LOOP");
  pusher->show();
  // The pusher comes from W + 1 and stops when its left reaches the ball's right edge.
  activity::MoveWhile(form, pusher, -1, 0, [&] { return activity::RightEdge(ball) < pusher->Left(); });
  activity::SwapInIfPresent(ball, MotionPicture[i]);
  Sound::PlayWav(SoundBack[i], "DONT_LOOP");  // cuts the pusher's whirr
  // Only the ball moves here; the pusher stays where it met it. The ball was placed at 3 and moves
  // in whole pixels, so it comes back to exactly 3.
  activity::MoveWhile(form, ball, -1, 0, [&] { return ball->Left() > start.x(); });

  ball->LoadPicture(platform::ProgramPath(RocketPicture[i]));
  form.Pump();
  Sound::StopWav();
  frame.CountPress();
  frame.ShowScanAgain();
  frame.ShowTouchScanAgain();
  form.OutlineRocket(i);  // after the reload, which would wipe the mark
  frame.Finish();
}
