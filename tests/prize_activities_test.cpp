// The three rows scenes that end with a prize: Water Gun and Clown, Knock Over the Cans and
// Hit the Balloon.
#include <gtest/gtest.h>

#include <QFile>
#include <cmath>
#include <limits>

#include "activities/balloon.h"
#include "activities/bowling.h"
#include "activities/bumper_cars.h"
#include "activities/cans.h"
#include "activities/choice_cycle.h"
#include "activities/clown.h"
#include "activities/ray_guns.h"
#include "platform/clock.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/music.h"
#include "stage/form_animation.h"
#include "stage/park_activities.h"
#include "support/activity_stage.h"
#include "support/media_files.h"

using Globvars::RowY;

namespace {

class PrizeActivities : public testing::Test, public ActivityStage {};

struct Scene {
  const char* name;
  void (*setup)(FormAnimation&);
  void (*animateFirst)(FormAnimation&);
};

const Scene Clown{"clown", SetupClown, [](FormAnimation& form) { AnimateClown(form, 1); }};
const Scene Cans{"cans", SetupCans, [](FormAnimation& form) {
                   int16_t first = 1;
                   AnimateCans(form, first);
                 }};
const Scene Balloon{"balloon", SetupBalloon, [](FormAnimation& form) {
                      int16_t first = 1;
                      AnimateBalloon(form, first);
                    }};
const Scene RayGuns{"ray guns", SetupRayGun, [](FormAnimation& form) { AnimateRayGun(form, 1); }};
const Scene Bowling{"bowling", SetupBowling, [](FormAnimation& form) { AnimateBowling(form, 1); }};
const Scene BumperCars{"bumper cars", SetupBumperCar, [](FormAnimation& form) { AnimateBumperCar(form, 1); }};

// How a sliding picture moved: where it was when it appeared, the leftmost it stood at a pump
// while shown, and whether it was behind another picture when it appeared.
class SlideWatch : public QObject {
 public:
  SlideWatch(PictureBox* box, PictureBox* cover) : box_(box), cover_(cover) { box->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Show && std::isnan(shownAt)) {
      shownAt = box_->Left();
      const QObjectList& stacking = box_->parent()->children();
      behindCover = stacking.indexOf(box_) < stacking.indexOf(cover_);
    }
    return false;
  }
  void AtPump() {
    if (box_->isVisible()) leftmost = std::min(leftmost, box_->Left());
  }
  float shownAt = std::numeric_limits<float>::quiet_NaN();
  float leftmost = std::numeric_limits<float>::infinity();
  bool behindCover = false;

 private:
  PictureBox* box_;
  PictureBox* cover_;
};

}  // namespace

// The row lines (clown, cans), row centres (balloon, bumper cars, bowling) and row tops (ray
// guns) on a 768-pixel screen.
TEST_F(PrizeActivities, RowsFollowTheField) {
  struct Case {
    Scene scene;
    std::vector<int16_t> three, two, one;
  };
  const Case cases[] = {
      {Clown, {253, 507, 760}, {192, 538}, {384}},
      {Cans, {253, 507, 760}, {307, 614}, {384}},
      {Balloon, {131, 384, 637}, {192, 576}, {384}},
      {RayGuns, {77, 307, 538}, {115, 461}, {307}},  // the guns' tops
      {Bowling, {131, 384, 637}, {192, 538}, {384}},  // the lower of two lanes at 0.7
      {BumperCars, {131, 384, 637}, {192, 576}, {384}},
  };
  for (const Case& c : cases) {
    for (const auto& rows : {c.three, c.two, c.one}) {
      SCOPED_TRACE(testing::Message() << c.scene.name << ", field " << rows.size());
      LayOut(c.scene.setup, static_cast<int16_t>(rows.size()));
      for (size_t i = 1; i <= rows.size(); ++i) EXPECT_EQ(RowY[i], rows[i - 1]) << "row " << i;
    }
  }
}

// Each prize cart comes in from the right edge and a prize ends at a third of the 1024-pixel
// width (341), having appeared behind its cart.
TEST_F(PrizeActivities, PrizesSlideToAThirdOfTheWidth) {
  struct Case {
    Scene scene;
    PictureBox* (*cart)(FormAnimation&);
    PictureBox* (*prize)(FormAnimation&);
    bool cartShownAtRest;
    float cartStart, cartLeftmost, cartEnd;  // cw: the cart's width is added where marked
    bool startPlusWidth, leftmostMinusWidth;
    bool prizeShownAtCart;  // else at 341
  };
  const auto cart = [](FormAnimation& form) { return form.PicPrize[1]; };
  const auto clownPrize = [](FormAnimation& form) { return form.PicProjectile[1]; };
  const auto boardPrize = [](FormAnimation& form) { return form.PicScenery2[1]; };
  const Case cases[] = {
      // The clown's cart stops once its right edge is on the screen; its prize slides out.
      {Clown, cart, clownPrize, false, 1025, 1024, 1024, false, true, true},
      {Cans, cart, boardPrize, true, 1024, 341, 1025, true, false, false},
      {Balloon, cart, boardPrize, false, 1024, 341, 1025, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.scene.name);
    LayOut(c.scene.setup);
    PictureBox* machine = c.cart(*form);
    PictureBox* prize = c.prize(*form);
    const float width = machine->Width();
    EXPECT_EQ(machine->isVisible(), c.cartShownAtRest);
    EXPECT_EQ(machine->Left(), c.cartStart + (c.startPlusWidth ? width : 0));
    SlideWatch cartWatch(machine, machine);
    SlideWatch prizeWatch(prize, machine);
    atPump = [&] {
      cartWatch.AtPump();
      prizeWatch.AtPump();
    };
    c.scene.animateFirst(*form);
    atPump = {};
    EXPECT_EQ(cartWatch.leftmost, c.cartLeftmost - (c.leftmostMinusWidth ? width : 0));
    EXPECT_EQ(machine->Left(), c.cartEnd);
    EXPECT_EQ(prizeWatch.shownAt, c.prizeShownAtCart ? 1024 - width : 341);
    EXPECT_TRUE(prizeWatch.behindCover) << "the prize appeared in front of its cart";
    EXPECT_EQ(prize->Left(), 341);
    EXPECT_TRUE(prize->isVisible());
  }
}

// The jet runs from the gun's muzzle 30 pixels into the head, whatever their sizes; artwork
// that leaves no room gives no jet. (Each case in a process of its own: a picture is read once.)
struct JetCase {
  QSize gun, head;
  float jetWidth;
};

class TheJet : public PrizeActivities, public testing::WithParamInterface<JetCase> {};

TEST_P(TheJet, ReachesThirtyPixelsIntoTheHead) {
  const JetCase& c = GetParam();
  WriteJpeg(folder.Path("clown_gun_red.jpg"), c.gun.width(), c.gun.height());
  WriteJpeg(folder.Path("clown_head_purple1.jpg"), c.head.width(), c.head.height());
  LayOut(SetupClown);
  PictureBox* jet = form->PicRocket[1];
  PictureBox* gun = form->PicBase[1];
  EXPECT_EQ(jet->Left(), gun->Left() + gun->Width());
  EXPECT_EQ(jet->Top(), gun->Top() + 21);
  EXPECT_EQ(jet->Width(), c.jetWidth);
  if (c.jetWidth > 0) {
    EXPECT_EQ(jet->Left() + jet->Width(), form->PicTarget[1]->Left() + 30);
  }
}

INSTANTIATE_TEST_SUITE_P(GunsAndHeads, TheJet,
                         testing::Values(JetCase{{120, 56}, {150, 140}, 1024 - 150 + 30 - 125},
                                         JetCase{{300, 90}, {220, 150}, 1024 - 220 + 30 - 305},
                                         JetCase{{950, 50}, {150, 140}, 0}));  // no room at all

// The ball rolls with its spinning picture only when a file of exactly that name is there, and
// shows its own picture again from the hit on; a missing spinning picture is no error.
TEST_F(PrizeActivities, TheSpinningBallIsOptional) {
  struct Case {
    const char* installed;  // the spinning picture's file name, or null
    bool spins;
  };
  const Case cases[] = {{"cans_ball_spin.jpg", true}, {nullptr, false}, {"Cans_Ball_Spin.jpg", false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.installed ? c.installed : "none");
    QFile::remove(folder.Path("cans_ball_spin.jpg"));
    QFile::remove(folder.Path("Cans_Ball_Spin.jpg"));
    if (c.installed) WriteJpeg(folder.Path(c.installed), 48, 48);
    LayOut(SetupCans);
    PictureBox* ball = form->PicRocket[1];
    QSet<QString> whileRolling, afterTheHit;
    float lastLeft = ball->Left();
    atPump = [&] {
      const QString shown = ShownName(ball);
      const std::vector<QString> played = EffectNames();
      const bool hit = std::find(played.begin(), played.end(), "cans_hit.wav") != played.end();
      if (hit) afterTheHit.insert(shown);
      if (!hit && ball->Left() != lastLeft) whileRolling.insert(shown);
      lastLeft = ball->Left();
    };
    CapturedStderr errors;
    int16_t first = 1;
    AnimateCans(*form, first);
    atPump = {};
    EXPECT_EQ(whileRolling, QSet<QString>{c.spins ? "cans_ball_spin.jpg" : "cans_ball.jpg"});
    EXPECT_EQ(afterTheHit, QSet<QString>{"cans_ball.jpg"});
    EXPECT_EQ(errors.Text(), "");
  }
}

// The second between the ball landing and the bulldozer setting off ends across midnight too.
TEST_F(PrizeActivities, TheCansWaitASecondAcrossMidnight) {
  LayOut(SetupCans);
  PictureBox* ball = form->PicRocket[1];
  PictureBox* bulldozer = form->PicBase[1];
  const float bulldozerAtRest = bulldozer->Left();
  bool landed = false;
  double waited = -1;
  atPump = [&] {
    if (!landed && ball->Top() + ball->Height() >= form->PicDivide[1]->Top()) {
      landed = true;
      clock.Set(86399.7f);
    } else if (landed && waited < 0 && bulldozer->Left() != bulldozerAtRest) {
      waited = platform::ElapsedBetween(86399.7f, clock.Now());
    }
  };
  int16_t first = 1;
  AnimateCans(*form, first);
  atPump = {};
  EXPECT_GE(waited, 1.0);
  EXPECT_LT(waited, 1.05);
}

// A dart whose tip already touches its balloon does not fly; the balloon bursts all the same.
TEST_F(PrizeActivities, ADartTouchingItsBalloonBurstsItAtOnce) {
  WriteJpeg(folder.Path("bal_balloon_green.jpg"), 120, 170);
  WriteJpeg(folder.Path("bal_dart_green.jpg"), 1024 - 120 - 10 - 3, 30);
  LayOut(SetupBalloon);
  PictureBox* dart = form->PicRocket[1];
  PictureBox* balloon = form->PicTarget[1];
  ASSERT_EQ(dart->Left() + dart->Width(), balloon->Left());
  bool flew = false;
  atPump = [&] { flew = flew || dart->Left() != 3; };
  int16_t first = 1;
  AnimateBalloon(*form, first);
  atPump = {};
  EXPECT_FALSE(flew);
  EXPECT_TRUE(balloon->PicturePath().endsWith("bal_balloon_green_burst.jpg"));
  EXPECT_EQ(Globvars::ObjectDone[1], 1);
}

namespace {

// The balloon in the park, the car wash after it, and the student leaving or skipping during
// the balloon's animation. What the stage shows and what was played are read when the
// animation returns.
class LeavingTheBalloon : public testing::Test {
 protected:
  void SetUp() override {
    PlanVisit("Leaver", Options::CauseAndEffect, 1, {9, 16}, true);
    park.atPick = [this] {
      FormAnimation& form = *LoadedFormAnimation();
      dartLeft = form.PicRocket[1]->Left();
      boardLeft = form.PicPrize[1]->Left();
      balloonWhole = form.PicTarget[1]->isVisible() && form.PicTarget[1]->PicturePath().endsWith("green.jpg");
      yoyoShown = form.PicScenery2[1]->isVisible();
      presses = Globvars::Presses;
      effects = ActivityStage::EffectNames();
      lastMusic = Sound::MusicJournal().back();
    };
  }

  ScriptedStudent& StartThePick() { return park.student.WaitFor(0.3).Tap(Qt::Key_Space); }

  ParkHarness park;
  float dartLeft = -1, boardLeft = -1;
  bool balloonWhole = false, yoyoShown = true;
  int presses = -1;
  std::vector<QString> effects;
  QString lastMusic;
};


}  // namespace

// Leaving in flight stops the jet and resumes the music; the dart and the balloon stay as they
// are, nothing is counted, and no fanfare plays.
TEST_F(LeavingTheBalloon, EscInFlight) {
  StartThePick().WaitUntil([] { return Stage().PicRocket[1]->Left() > 100; }).Tap(Qt::Key_Escape);
  ASSERT_TRUE(park.RunPark());
  EXPECT_GT(dartLeft, 100);
  EXPECT_TRUE(balloonWhole);
  EXPECT_EQ(presses, 0);
  ASSERT_GE(effects.size(), 2u);
  EXPECT_EQ(effects[effects.size() - 2], "bal_jet.wav");
  EXPECT_EQ(effects.back(), "com_stop.wav") << "the jet plays on";
  EXPECT_EQ(lastMusic, "resume");
  for (const QString& name : ActivityStage::EffectNames()) EXPECT_FALSE(name.startsWith("barker_tada"));
  EXPECT_TRUE(park.folder.Read("Leaver.sta").contains("Number of Presses = 0\r\n"));
}

// Skipping while the board comes in stops it where it is, places no yoyo, resumes the music
// and cuts the board's sound before the next activity begins.
TEST_F(LeavingTheBalloon, SkipWhileTheBoardComesIn) {
  StartThePick()
      .WaitUntil([] { return Stage().PicPrize[1]->isVisible() && Stage().PicPrize[1]->Left() < 900; })
      .Tap(Qt::Key_A)
      .WaitUntil([] { return Globvars::CurrentActivity == 16; })
      .WaitFor(0.5)
      .Tap(Qt::Key_Escape);
  ASSERT_TRUE(park.RunPark());
  EXPECT_GT(boardLeft, 341);
  EXPECT_LT(boardLeft, 900);
  EXPECT_FALSE(yoyoShown);
  EXPECT_EQ(presses, 0);
  ASSERT_FALSE(effects.empty());
  EXPECT_EQ(effects.back(), "com_stop.wav") << "the board's sound plays on into the next activity";
  EXPECT_EQ(std::count(effects.begin(), effects.end(), "bal_prize.wav"), 1);
  EXPECT_EQ(lastMusic, "resume");
}
