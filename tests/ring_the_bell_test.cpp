// Ring the Bell: the tower every ball shares, where each ball stops on its way, and leaving
// during a pick.
#include <gtest/gtest.h>

#include <map>

#include "activities/choice_cycle.h"
#include "activities/ring_the_bell.h"
#include "activities/scene_layout.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "stage/form_animation.h"
#include "support/activity_stage.h"
#include "support/media_files.h"

namespace {

class RingTheBell : public testing::Test, public ActivityStage {
 protected:
  // The tower's and the balls' pictures at the sizes the scene is drawn for.
  void WriteTowerOfTheSuggestedSizes() {
    const std::pair<const char*, QSize> pictures[] = {
        {"bell_bell.jpg", {120, 100}},       {"com_seesaw1.jpg", {200, 60}},    {"bell_projectile.jpg", {40, 30}},
        {"bell_ledge.jpg", {220, 20}},       {"bell_pusher.jpg", {1600, 40}},   {"bell_ball_yellow.jpg", {60, 60}},
        {"bell_ball_blue.jpg", {60, 60}},    {"bell_ball_red.jpg", {60, 60}},
    };
    for (const auto& [name, size] : pictures) WriteJpeg(folder.Path(name), size.width(), size.height());
  }

  void Animate(int16_t i) { AnimateBell(*form, i); }
};


}  // namespace

// On a 1024 x 768 screen the tower stands on x = 100 whatever the field; the balls stand along
// the top from 68 px right of the seesaw's right end (270), only those of the field loaded;
// the ledge lies under ball 1 with its bottom at half height, the pusher beyond the right edge
// level with the middle of a ball resting on the ledge.
TEST_F(RingTheBell, TheTowerAndTheBallsFollowTheField) {
  WriteTowerOfTheSuggestedSizes();
  const std::vector<float> ballLefts{308, 376, 444};
  for (int16_t field = 1; field <= 3; ++field) {
    SCOPED_TRACE(testing::Message() << "field " << field);
    LayOut(SetupBell, field);
    EXPECT_EQ(form->PicTarget[1]->Geometry(), QRectF(40, 10, 120, 100)) << "bell";
    EXPECT_EQ(form->PicDivide[1]->Geometry(), QRectF(100, 10, 3, 768)) << "pole";
    EXPECT_EQ(form->PicBase[1]->Geometry(), QRectF(70, 708, 200, 60)) << "seesaw";
    EXPECT_EQ(form->PicProjectile[1]->Geometry(), QRectF(80, 678, 40, 30)) << "puck";
    EXPECT_EQ(form->PicScenery1[1]->Geometry(), QRectF(308, 364, 220, 20)) << "ledge";
    EXPECT_EQ(form->PicScenery2[1]->Geometry(), QRectF(1025, 314, 1600, 40)) << "pusher";
    for (int i = 1; i <= 3; ++i) {
      PictureBox* ball = form->PicRocket[i];
      const bool inField = i <= field;
      EXPECT_EQ(ball->HasPicture(), inField) << "ball " << i;
      EXPECT_EQ(ball->isVisible(), inField) << "ball " << i;
      if (inField) {
        EXPECT_EQ(ball->Geometry(), QRectF(ballLefts[i - 1], 8, 60, 60)) << "ball " << i;
      }
    }
    for (PictureBox* part : {form->PicBase[1], form->PicTarget[1], form->PicProjectile[1], form->PicDivide[1],
                             form->PicScenery1[1], form->PicScenery2[1]}) {
      EXPECT_TRUE(part->isVisible());
    }
  }
}

// Where the tower stands at the start of each sound of a pick, for each of the three balls:
// every ball drops straight onto the ledge, is pushed to the same point 30 px left of it and
// lands with its middle 22 px inside the seesaw's right end; the seesaw is pressed down (its
// tenth frame) when the puck rises, the bell rings only once the puck's top is on its rim, and
// the seesaw is back on its first frame when the ball flies off. Everything is back in place
// for the next ball.
TEST_F(RingTheBell, EachBallStopsWhereTheNextSoundBegins) {
  struct Moment {
    QRectF ball, pusher, puck;
    QString seesaw;
  };
  LayOut(SetupBell);
  PictureBox* seesaw = form->PicBase[1];
  PictureBox* bell = form->PicTarget[1];
  PictureBox* puck = form->PicProjectile[1];
  PictureBox* ledge = form->PicScenery1[1];
  PictureBox* pusher = form->PicScenery2[1];
  const QRectF puckAtRest = puck->Geometry();
  for (int16_t i = 1; i <= 3; ++i) {
    SCOPED_TRACE(testing::Message() << "ball " << i);
    PictureBox* ball = form->PicRocket[i];
    const QRectF start = ball->Geometry();
    // The stage as the previous pump left it is the stage when a sound starts: nothing moves
    // between a motion's last pump and the next sound.
    std::map<QString, Moment> atStart;
    Moment before{ball->Geometry(), pusher->Geometry(), puck->Geometry(), seesaw->PicturePath()};
    size_t seen = 0;
    atPump = [&] {
      const auto& journal = Sound::EffectJournal();
      for (; seen < journal.size(); ++seen) atStart.try_emplace(journal[seen].name, before);
      before = {ball->Geometry(), pusher->Geometry(), puck->Geometry(), seesaw->PicturePath()};
    };
    Sound::ClearEffectJournal();
    Animate(i);
    atPump = {};

    const Moment& push = atStart.at("bell_push.wav");
    EXPECT_EQ(push.ball.left(), start.left()) << "the drop is not straight down";
    EXPECT_EQ(push.ball.bottom(), ledge->Top());
    EXPECT_EQ(atStart.at("bell_hit.wav").pusher.left(), atStart.at("bell_hit.wav").ball.right());
    EXPECT_EQ(atStart.at("bell_fall.wav").ball.right(), ledge->Left() - 30);
    const Moment& landed = atStart.at("bell_seesaw.wav");
    EXPECT_EQ(landed.ball.bottom(), seesaw->Top());
    EXPECT_EQ(landed.ball.center().x(), activity::RightEdge(seesaw) - 22);
    EXPECT_TRUE(atStart.at("bell_proj.wav").seesaw.endsWith("/com_seesaw10.jpg"));
    EXPECT_EQ(atStart.at("bell_ring.wav").puck.top(), activity::BottomEdge(bell));
    EXPECT_TRUE(atStart.at("bell_away.wav").seesaw.endsWith("/com_seesaw1.jpg"));
    EXPECT_EQ(atStart.at("bell_away.wav").puck, puckAtRest);

    EXPECT_EQ(ball->Geometry(), start);
    EXPECT_TRUE(ball->PicturePath().endsWith(Globvars::RocketPicture[i]));
    EXPECT_EQ(puck->Geometry(), puckAtRest);
    EXPECT_TRUE(seesaw->PicturePath().endsWith("/com_seesaw1.jpg"));
    EXPECT_EQ(pusher->Left(), Globvars::ScreenWidthPx) << "the pusher rests at the right edge";
    EXPECT_EQ(Globvars::ObjectDone[i], 1);
  }
}

namespace {

// The bell in the park in step scanning with a field of one, the student pressing Esc while
// the puck rises. What the stage shows is read when the pick's animation has returned.
class LeavingTheBell : public testing::Test {
 protected:
  void SetUp() override {
    PlanVisit("Leaver", Options::StepScanning, 1, {11, 16});
    park.atPick = [this] {
      FormAnimation& form = *LoadedFormAnimation();
      PictureBox* ball = form.PicRocket[1];
      ballHome = ball->Top() == 8 && ball->PicturePath().endsWith("bell_ball_yellow.jpg");
      ballMarked = ball->grab().toImage().pixelColor(0, 0) == QColor(255, 255, 0);
      pusherLeft = form.PicScenery2[1]->Left();
      presses = Globvars::Presses;
    };
  }

  ParkHarness park;
  bool ballHome = false, ballMarked = false;
  float pusherLeft = -1;
  int presses = -1;
};

}  // namespace

// The animation does not look at the leave request: it plays out, and the run returns before
// the fanfare; the park does not go on to the next activity.
TEST_F(LeavingTheBell, EscWhileThePuckRisesWaitsForTheClosing) {
  park.student.WaitFor(0.3)
      .Tap(Qt::Key_Return)
      .WaitUntil([] { return ActivityStage::LastEffect() == "bell_proj.wav"; })
      .Tap(Qt::Key_Escape);
  ASSERT_TRUE(park.RunPark());
  EXPECT_EQ(park.picks, 1);
  EXPECT_TRUE(ballHome);
  EXPECT_TRUE(ballMarked);
  EXPECT_EQ(pusherLeft, 1024);
  EXPECT_EQ(presses, 1);
  for (const QString& name : ActivityStage::EffectNames()) {
    EXPECT_FALSE(name.startsWith("barker_tada")) << "a fanfare after leaving";
    EXPECT_NE(name, "barker_good_job.wav");
  }
  EXPECT_EQ(Globvars::CurrentActivity, 11);
  EXPECT_TRUE(park.folder.Read("Leaver.sta").contains("Number of Presses = 1\r\n"));
}
