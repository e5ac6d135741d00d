// Bumper Cars: the two cars of a lane meet, back off, crash again and knock each other into
// the poles, whatever room the lane leaves them.
#include <gtest/gtest.h>

#include <QFile>
#include <algorithm>
#include <cmath>
#include <vector>

#include "activities/animation_frame.h"
#include "activities/bumper_cars.h"
#include "settings/globvars.h"
#include "stage/form_animation.h"
#include "support/activity_stage.h"
#include "support/media_files.h"

namespace {

// Both cars' sizes and the poles' width; the lane's gap is what the 1024-pixel screen leaves
// between the cars at the start.
struct LaneCase {
  int ownWidth, otherWidth, poleWidth;
  int gap;  // worked out by hand, as a check of the fixture
};

void PrintTo(const LaneCase& c, std::ostream* out) { *out << "gap " << c.gap; }

// Where the cars stood at one delay, and the delay's factor.
struct Step {
  double factor;
  float own, other;
};

class BumperCars : public testing::Test, public ActivityStage {
 protected:
  void TearDown() override { activity::SetDelayObserver({}); }

  void WatchDelays() {
    activity::SetDelayObserver([this](double factor) {
      steps.push_back({factor, form->PicRocket[1]->Left(), form->PicTarget[1]->Left()});
    });
  }

  std::vector<Step> steps;
};

class TheLane : public BumperCars, public testing::WithParamInterface<LaneCase> {};

}  // namespace

// The cars meet in the middle (an odd gap leaves them 1 px overlapped), back off exactly 30 px
// each at three times the delay, and the student's car ends 10 px right of the left pole
// after its rebound, the other car 30 px right of where they met. (Each case in a process of
// its own: a picture is read once.)
TEST_P(TheLane, BacksOffThirtyAndReboundsTen) {
  const LaneCase& c = GetParam();
  WriteJpeg(folder.Path("bumper_car_green.jpg"), c.ownWidth, 80);
  WriteJpeg(folder.Path("bumper_car_blue.jpg"), c.otherWidth, 80);
  WriteJpeg(folder.Path("bumper_pole_left1.jpg"), c.poleWidth, 100);
  WriteJpeg(folder.Path("bumper_pole_right1.jpg"), c.poleWidth, 100);
  LayOut(SetupBumperCar);
  PictureBox* own = form->PicRocket[1];
  PictureBox* other = form->PicTarget[1];
  const float ownStart = own->Left(), otherStart = other->Left(), top = own->Top();
  ASSERT_EQ(otherStart - (ownStart + c.ownWidth), c.gap);
  const int meet = (c.gap + 1) / 2;  // steps of both cars until they touch

  WatchDelays();
  AnimateBumperCar(*form, 1);

  const auto backOff = [](const Step& s) { return s.factor == 3; };
  const auto first = std::find_if(steps.begin(), steps.end(), backOff);
  ASSERT_NE(first, steps.end());
  ASSERT_NE(first, steps.begin());
  EXPECT_EQ(std::count_if(steps.begin(), steps.end(), backOff), 30);
  EXPECT_TRUE(std::all_of(first, first + 30, backOff)) << "the back-off is broken up";
  for (const Step& s : steps) EXPECT_TRUE(s.factor == 1 || s.factor == 3) << s.factor;

  const Step met = *(first - 1), backedOff = *(first + 29);
  EXPECT_EQ(met.own, ownStart + meet);
  EXPECT_EQ(met.other, otherStart - meet);
  EXPECT_EQ(met.other - (met.own + c.ownWidth), -(c.gap % 2)) << "where the cars met";
  EXPECT_EQ(backedOff.own, met.own - 30);
  EXPECT_EQ(backedOff.other, met.other + 30);

  EXPECT_EQ(own->Left(), c.poleWidth + 10);
  EXPECT_EQ(own->Top(), top);
  EXPECT_EQ(other->Left(), otherStart - meet + 30);
  EXPECT_EQ(Globvars::ObjectDone[1], 1);
}

INSTANTIATE_TEST_SUITE_P(EvenOddAndNarrow, TheLane,
                         testing::Values(LaneCase{180, 180, 40, 578}, LaneCase{181, 180, 40, 577},
                                         LaneCase{450, 450, 40, 38}));  // narrower than the back-off

// Without their frames 2 to 10 the poles keep their still pictures and do not shake; nothing
// is reported missing.
TEST_F(BumperCars, PolesWithoutTheirFramesStayStill) {
  for (const char* side : {"left", "right"})
    for (int frame = 2; frame <= 10; ++frame) QFile::remove(folder.Path(QString("bumper_pole_%1%2.jpg").arg(side).arg(frame)));
  LayOut(SetupBumperCar);
  CapturedStderr errors;
  AnimateBumperCar(*form, 1);
  EXPECT_TRUE(form->PicScenery1[1]->PicturePath().endsWith("/bumper_pole_left1.jpg"));
  EXPECT_TRUE(form->PicScenery2[1]->PicturePath().endsWith("/bumper_pole_right1.jpg"));
  EXPECT_EQ(form->PicRocket[1]->Left(), form->PicScenery1[1]->Width() + 10);
  EXPECT_EQ(errors.Text(), "");
}
