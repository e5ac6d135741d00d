/*
 * Checks the degree tables and the two full turns of the six-car wheel that are built on them. The
 * fixture fills the tables and the wheel's globals before it places the cars, then notes car 1's
 * position at every pump. The tests compare the first and last positions, the number of pumps and
 * the strokes drawn with values worked out by hand.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "activities/wheel.h"
#include "platform/pump.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "stage/form_animation.h"
#include "support/media_files.h"
#include "support/park_harness.h"

TEST(DegreeTables, FoldAnglesAndHoldEveryWholeDegree) {
  // Angles above 360 fold into 1 to 360, so 720 gives 360 and 960 gives 960 - 720 = 240. Zero
  // stays 0, and negative ones fold up from there: -1 gives 359 and -360 gives 0.
  const std::pair<int16_t, int16_t> folds[] = {{360, 360}, {361, 1}, {720, 360}, {960, 240},
                                               {0, 0},     {-1, 359}, {2, 2},    {-360, 0}};
  for (const auto& [angle, folded] : folds) EXPECT_EQ(fix_degrees(angle), folded) << angle;

  init_arrays();
  EXPECT_EQ(Globvars::SinTable[0], 0.0);
  EXPECT_EQ(Globvars::CosTable[0], 1.0);
  EXPECT_NEAR(Globvars::SinTable[180], 5.36e-8, 0.01e-8);  // pi taken as 3.1415926
  EXPECT_NEAR(Globvars::CosTable[90], 2.68e-8, 0.01e-8);
  EXPECT_EQ(Globvars::RadianTable[360], 360 * (3.1415926 / 180));
  const auto sines = Globvars::SinTable;
  const auto cosines = Globvars::CosTable;
  // Filling the tables a second time must give exactly the same values, so nothing may build up
  // from one call to the next.
  init_arrays();
  EXPECT_TRUE(std::equal(sines.begin(), sines.end(), Globvars::SinTable.begin()));
  EXPECT_TRUE(std::equal(cosines.begin(), cosines.end(), Globvars::CosTable.begin()));
}

namespace {

// The six cars on a wheel of radius 200 around (400, 300); every pump records car 1's place.
class WheelTurns : public testing::Test, public StageOnScreen {
 protected:
  void SetUp() override {
    init_arrays();
    Options::AnimationSpeed = 0;
    Globvars::WheelRadius = 200;
    Globvars::WheelLeft = 400;
    Globvars::WheelTop = 300;
    WriteJpeg(folder.Path("car.jpg"), 40, 40);
    for (int car = 1; car <= 6; ++car) {
      form->PicTarget[car]->LoadPicture(folder.Path("car.jpg"));
      // The cars start at 1, 61, 121, 181, 241 and 301 degrees.
      PlaceWheelCar(*form, car, static_cast<int16_t>(60 * car - 59));
      form->PicTarget[car]->show();
    }
    atPump = [this] { firstCar.push_back(form->PicTarget[1]->pos()); };
  }

  // Screen y grows downwards, so angles run clockwise: At(90) is (400, 500), below the centre.
  static QPoint At(int degrees) {
    return QPoint(static_cast<int>(std::nearbyint(400 + 200 * std::cos(degrees * 3.1415926 / 180))),
                  static_cast<int>(std::nearbyint(300 + 200 * std::sin(degrees * 3.1415926 / 180))));
  }

  TestProgramFolder folder;
  std::vector<QPoint> firstCar;
};

}  // namespace

TEST_F(WheelTurns, ForwardTurnStepsEveryCarByOneDegree) {
  TurnWheelForward(*form);
  ASSERT_EQ(firstCar.size(), 2160u);  // a pump after every car of every step
  // Car 1 starts at 1 degree and has already moved when the first pump comes.
  EXPECT_EQ(firstCar.front(), At(2));
  EXPECT_EQ(firstCar.back(), At(1));
  EXPECT_EQ(form->PicTarget[6]->pos(), At(301));
  EXPECT_EQ(form->DrawnStrokes(), 360 * 6);
  // The last angle of car 6 before folding: 301 + 360 = 661.
  EXPECT_EQ(Globvars::LoopIndex, 360 + 301);
}

TEST_F(WheelTurns, BackwardTurnNumbersTheCarsTheOtherWayRound) {
  TurnWheelBack(*form);
  // 361 steps of 6 cars, one step more than forward, so the first and last steps both put car 1 at
  // 240.
  ASSERT_EQ(firstCar.size(), 2166u);
  EXPECT_EQ(firstCar.front(), At(240));
  EXPECT_EQ(firstCar.back(), At(240));
  // Car 5 is 4 * 60 = 240 degrees back from car 1, at 0, the same point as 360.
  EXPECT_EQ(form->PicTarget[5]->pos(), At(360));
  EXPECT_EQ(form->DrawnStrokes(), 361 * 6);
}
