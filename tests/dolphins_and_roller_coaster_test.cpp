// Dolphins and Roller Coaster: the layouts, the dolphins' stacking under the water, a leave
// before the dolphins' scene shows, a dolphin's pick step by step, and the coaster's loop in
// front of its car.
#include <gtest/gtest.h>

#include <QFile>
#include <vector>

#include "activities/dolphins.h"
#include "activities/roller_coaster.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/effects.h"
#include "stage/form_animation.h"
#include "stage/park_activities.h"
#include "support/activity_stage.h"
#include "support/media_files.h"

using Globvars::ColumnX;
using Globvars::RowY;

namespace {

class ShowActivities : public testing::Test, public ActivityStage {};

}  // namespace

// On the tests' 1024 x 768 screen: the dolphins' columns (0.55 for the middle of three, 0.6
// for one alone), each box centred there and its fish 75 px left of it; the coaster's rows,
// its 200-px loop at 412 with the left track from 1 to 412 and the right one from 612 on.
TEST_F(ShowActivities, ColumnsAndRowsFollowTheField) {
  struct Case {
    int16_t field;
    std::vector<int16_t> dolphinColumns, coasterRows;
  };
  const Case cases[] = {{3, {205, 563, 922}, {15, 253, 507}}, {2, {307, 717}, {77, 422}}, {1, {614}, {307}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "field " << c.field);
    LayOut(SetupDolphin, c.field);
    for (int i = 1; i <= c.field; ++i) {
      PictureBox* box = form->PicScenery1[i];
      EXPECT_EQ(ColumnX[i], c.dolphinColumns[i - 1]) << "column " << i;
      EXPECT_EQ(box->Left() + box->Width() / 2, ColumnX[i]) << "box " << i;
      EXPECT_EQ(form->PicRocket[i]->Left(), box->Left() - 75) << "fish " << i;
    }
    LayOut(SetupRollerCoaster, c.field);
    for (int i = 1; i <= c.field; ++i) {
      EXPECT_EQ(RowY[i], c.coasterRows[i - 1]) << "row " << i;
      EXPECT_EQ(form->PicTarget[i]->Geometry(), QRectF(412, RowY[i], 200, 170)) << "loop " << i;
      PictureBox* left = form->PicScenery1[i];
      EXPECT_EQ(left->Left(), 1) << i;
      EXPECT_EQ(left->Left() + left->Width(), 412) << i;
      EXPECT_EQ(form->PicScenery2[i]->Left(), 612) << i;
      EXPECT_GT(form->PicScenery2[i]->Left() + form->PicScenery2[i]->Width(), 1024) << i;
    }
  }
}

namespace {

// The dolphins in the park with a field of three, the student leaving at the end.
class DolphinsInThePark : public testing::Test {
 protected:
  void SetUp() override {
    PlanVisit("Swimmer", Options::AccessMethod, 3, {6});
  }

  // At the frame around fish i: its border above the water, the fish in its top 80 px and the
  // water below its top are what a press there meets.
  void ExpectFramedUnderTheWater(PictureBox* frame, int i) {
    FormAnimation& form = park.Form();
    PictureBox* fish = form.PicRocket[i];
    PictureBox* water = form.PicBase[1];
    const int across = static_cast<int>(fish->Left() + fish->Width() / 2);
    ASSERT_TRUE(frame->isVisible()) << "fish " << i;
    EXPECT_EQ(form.childAt(across, static_cast<int>(frame->Top()) + 1), frame) << "fish " << i;
    EXPECT_EQ(form.childAt(across, static_cast<int>(fish->Top() + 40)), fish) << "fish " << i;
    EXPECT_EQ(form.childAt(across, static_cast<int>(water->Top()) + 5), water) << "fish " << i;
    ++framesChecked;
  }

  ParkHarness park;
  int framesChecked = 0;
};


}  // namespace

// The student clicks each fish where it shows above the water, and the water stays in front
// of the fishes and their frames: in step scanning at the first highlight and every move, in
// mouse mode at every frame, and again after a pick.
TEST_F(DolphinsInThePark, TheWaterStaysInFrontOfFishAndFrames) {
  Options::AccessMethod = Options::StepScanning;
  ScriptedStudent& student = park.student;
  student.WaitUntil([] { return Stage().PicScan->isVisible(); }).Do([this] {
    ExpectFramedUnderTheWater(Stage().PicScan, 1);
  });
  for (int k = 2; k <= 3; ++k) {
    student.Tap(Qt::Key_Space).WaitUntil([k] { return Globvars::ScanPos == k; }).Do([this, k] {
      ExpectFramedUnderTheWater(Stage().PicScan, k);
    });
  }
  student.Tap(Qt::Key_Return)
      .WaitUntil([] { return Globvars::ObjectDone[3] == 1 && Stage().PicScan->isVisible(); })
      .WaitFor(0.1)
      .Do([this] { ExpectFramedUnderTheWater(Stage().PicScan, 3); })
      .Tap(Qt::Key_Escape);
  ASSERT_TRUE(park.RunPark());
  EXPECT_EQ(framesChecked, 4);
}

TEST_F(DolphinsInThePark, TheWaterStaysInFrontOfTouchFrames) {
  Options::AccessMethod = Options::MouseOrTouch;
  park.student.WaitUntil([] { return Stage().PicTouchScan[3]->isVisible(); })
      .Do([this] {
        for (int i = 1; i <= 3; ++i) ExpectFramedUnderTheWater(Stage().PicTouchScan[i], i);
      })
      .Tap(Qt::Key_Escape);
  ASSERT_TRUE(park.RunPark());
  EXPECT_EQ(framesChecked, 3);
}

namespace {

// A leave (Esc) or a skip (A) waiting in the queue when the dolphins begin, as when it is
// pressed in the silence closing the activity before, when nothing pumps.
class LeavingBeforeTheDolphins : public DolphinsInThePark, public testing::WithParamInterface<int> {};

}  // namespace

TEST_P(LeavingBeforeTheDolphins, ShowsOnlyTheWaterAndPlaysNothing) {
  Options::AccessMethod = Options::StepScanning;
  auto& row = ParkActivities()[6];
  int rounds = 0;
  std::vector<QString> shown;
  std::vector<QString> played;
  row.setup = [&, setup = row.setup](FormAnimation& form) {
    if (++rounds > 1) return setup(form);
    PostKey(&form, QEvent::KeyPress, GetParam(), Qt::NoModifier);
    PostKey(&form, QEvent::KeyRelease, GetParam(), Qt::NoModifier);
    Sound::ClearEffectJournal();
    setup(form);
    for (QObject* child : form.children()) {
      auto* box = qobject_cast<PictureBox*>(child);
      if (box && box->isVisible()) shown.push_back(ShownName(box));
    }
    played = ActivityStage::EffectNames();
  };
  park.student.WaitUntil([&] { return rounds >= 1; }).WaitFor(0.5).Tap(Qt::Key_Escape);
  ASSERT_TRUE(park.RunPark());
  EXPECT_EQ(shown, std::vector<QString>{"dolphin_fake_water.jpg"});
  EXPECT_EQ(played, std::vector<QString>{}) << "no introduction, no fanfare";
  EXPECT_EQ(Globvars::ActivatedCount, 0);
}

INSTANTIATE_TEST_SUITE_P(EscOrA, LeavingBeforeTheDolphins, testing::Values(Qt::Key_Escape, Qt::Key_A));

namespace {

// A dolphin's pick watched at every pump, with a 60-px ball and a splash of the case's height.
class ADolphinsPick : public ShowActivities, public testing::WithParamInterface<int> {
 protected:
  struct Place {
    float ball, fish;
    bool operator==(const Place&) const = default;
  };
  Place Now() const { return {form->PicTarget[1]->Top(), form->PicRocket[1]->Top()}; }
};

}  // namespace

// The leap ends with the fish's top one pixel above the string's bottom, the bounces end where
// they began (the ball's bottom 100 px above the water, the fish under it), and the splash
// rises out of the water from the throw's 100th step (the fish is then under the water's top)
// until it is hidden after 1.5 times its height in steps: a 60-px splash never shows above it.
TEST_P(ADolphinsPick, LeapsBouncesAndSplashes) {
  const int splashHeight = GetParam();
  WriteJpeg(folder.Path("dolphin_ball1.jpg"), 60, 60);
  WriteJpeg(folder.Path("dolphin_splash.jpg"), 60, splashHeight);
  LayOut(SetupDolphin);
  PictureBox* fish = form->PicRocket[1];
  PictureBox* string = form->PicProjectile[1];
  PictureBox* splash = form->PicScenery2[1];
  const float waterTop = form->PicBase[1]->Top();
  const float stringBottom = string->Top() + string->Height();
  float highestLeap = fish->Top();
  Place bouncesBegin{}, bouncesEnd{};
  int throwSteps = 0, firstRise = 0, lastShown = 0;
  atPump = [&] {
    const QString sound = LastEffect();
    if (sound == "dolphin_up.wav") highestLeap = std::min(highestLeap, fish->Top());
    if (sound == "dolphin_noise_short.wav") bouncesBegin = Now();
    if (sound == "dolphin_boing.wav") bouncesEnd = Now();
    if (sound != "dolphin_final_boing.wav") return;
    ++throwSteps;
    if (splash->isVisible()) lastShown = throwSteps;
    if (firstRise == 0 && splash->isVisible() && splash->Top() < waterTop) firstRise = throwSteps;
  };
  AnimateDolphin(*form, 1);
  atPump = {};
  EXPECT_EQ(highestLeap, stringBottom - 1);
  EXPECT_EQ(bouncesBegin, (Place{waterTop - 160, waterTop - 100}));
  EXPECT_EQ(bouncesEnd, bouncesBegin);
  EXPECT_EQ(throwSteps, waterTop - 160);
  EXPECT_EQ(lastShown, splashHeight * 3 / 2);
  EXPECT_EQ(firstRise, splashHeight > 100 ? 100 : 0);
  EXPECT_FALSE(splash->isVisible());
  EXPECT_EQ(Globvars::ObjectDone[1], 1);
}

INSTANTIATE_TEST_SUITE_P(SplashHeights, ADolphinsPick, testing::Values(60, 140));

// Water so tall that the bounced ball's top is above the screen's: the throw makes no step,
// no pump sees the splash, and the pick ends all the same.
TEST_F(ShowActivities, ABallAboveTheScreenIsNotThrown) {
  WriteJpeg(folder.Path("dolphin_ball1.jpg"), 60, 60);
  WriteJpeg(folder.Path("dolphin_fake_water.jpg"), 1024, 620);
  LayOut(SetupDolphin);
  bool splashSeen = false;
  int throwSteps = 0;
  atPump = [&] {
    splashSeen = splashSeen || form->PicScenery2[1]->isVisible();
    throwSteps += LastEffect() == "dolphin_final_boing.wav";
  };
  AnimateDolphin(*form, 1);
  atPump = {};
  EXPECT_EQ(throwSteps, 0);
  EXPECT_FALSE(splashSeen);
  EXPECT_EQ(Globvars::ObjectDone[1], 1);
  EXPECT_EQ(form->PicTarget[1]->Top(), form->PicBase[1]->Top() - 100);  // fallen back
}

// The loop stands in front of its car at every pump at which the two overlap, so the car
// passes behind it on the way in, out, back and home.
TEST_F(ShowActivities, TheCarPassesBehindItsLoop) {
  LayOut(SetupRollerCoaster);
  PictureBox* car = form->PicRocket[2];
  PictureBox* pipe = form->PicTarget[2];
  int overlapping = 0;
  atPump = [&] {
    if (!car->Geometry().intersects(pipe->Geometry())) return;
    ++overlapping;
    const QObjectList& stacking = form->children();
    EXPECT_GT(stacking.indexOf(pipe), stacking.indexOf(car)) << "car at " << car->Left();
  };
  AnimateRollerCoaster(*form, 2);
  atPump = {};
  EXPECT_GT(overlapping, 600);  // into the loop and out of it, and back
}

// A loop wider than the screen leaves the left track no width (not a negative one), and the
// pick still ends with the car home.
TEST_F(ShowActivities, ALoopWiderThanTheScreenLeavesNoLeftTrack) {
  WriteJpeg(folder.Path("roller_pipe.jpg"), 1100, 170);
  LayOut(SetupRollerCoaster);
  EXPECT_EQ(form->PicScenery1[1]->Width(), 0);
  AnimateRollerCoaster(*form, 1);
  EXPECT_EQ(Globvars::ObjectDone[1], 1);
  EXPECT_EQ(form->PicRocket[1]->Geometry().topLeft(), QPointF(5, form->PicTarget[1]->Top() + 3));
}
