// Bowling: the ball's optional rolling picture, and the lane counted before the pusher comes.
#include <gtest/gtest.h>

#include <QFile>
#include <QSet>

#include "activities/bowling.h"
#include "settings/globvars.h"
#include "stage/form_animation.h"
#include "support/activity_stage.h"
#include "support/media_files.h"

namespace {

class Bowling : public testing::Test, public ActivityStage {};


}  // namespace

// The ball rolls to the pins and back home with its rolling picture only when a file of exactly
// that name is there, shows its own picture from the strike until the pusher has come and at
// the end; a missing rolling picture is no error.
TEST_F(Bowling, TheRollingBallIsOptional) {
  struct Case {
    const char* installed;  // the rolling picture's file name, or null
    bool rolls;
  };
  const Case cases[] = {{"bowl_ball_motion.jpg", true}, {nullptr, false}, {"Bowl_Ball_Motion.jpg", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.installed ? c.installed : "none");
    QFile::remove(folder.Path("bowl_ball_motion.jpg"));
    QFile::remove(folder.Path("Bowl_Ball_Motion.jpg"));
    if (c.installed) WriteJpeg(folder.Path(c.installed), 80, 80);
    LayOut(SetupBowling);
    PictureBox* ball = form->PicRocket[1];
    PictureBox* pusher = form->PicScenery2[1];
    QSet<QString> out, back, betweenTheRolls;
    float lastLeft = ball->Left();
    atPump = [&] {
      if (ball->Left() > lastLeft) out.insert(ShownName(ball));
      if (ball->Left() < lastLeft) back.insert(ShownName(ball));
      if (ball->Left() == lastLeft && pusher->isVisible()) betweenTheRolls.insert(ShownName(ball));
      lastLeft = ball->Left();
    };
    CapturedStderr errors;
    AnimateBowling(*form, 1);
    atPump = {};
    const QSet<QString> rolling{c.rolls ? "bowl_ball_motion.jpg" : "bowl_ball.jpg"};
    EXPECT_EQ(out, rolling);
    EXPECT_EQ(back, rolling);
    EXPECT_EQ(betweenTheRolls, QSet<QString>{"bowl_ball.jpg"});
    EXPECT_EQ(ShownName(ball), "bowl_ball.jpg");
    EXPECT_EQ(ball->Left(), 3);
    EXPECT_EQ(errors.Text(), "");
  }
}

// The lane counts as done while the pusher is still coming in, its whirr looping; the press is
// counted only once the ball is home.
TEST_F(Bowling, TheLaneCountsBeforeThePusherComes) {
  LayOut(SetupBowling);
  PictureBox* pusher = form->PicScenery2[2];
  const float W = Globvars::ScreenWidthPx;
  bool seen = false;
  int16_t activated = -1, done = -1;
  int16_t presses = -1;
  QString sound;
  atPump = [&] {
    if (seen || pusher->Left() >= W + 1) return;
    seen = true;
    activated = Globvars::ActivatedCount;
    done = Globvars::ObjectDone[2];
    presses = Globvars::Presses;
    sound = LastEffect();
  };
  AnimateBowling(*form, 2);
  atPump = {};
  ASSERT_TRUE(seen);
  EXPECT_EQ(activated, 1);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(presses, 0);
  EXPECT_EQ(sound, "bell_push.wav");
  EXPECT_EQ(Globvars::Presses, 1);
}
