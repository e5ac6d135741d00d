// Ray Guns: the rows of guns, rockets and planets, the bolt's and the rocket's flights, and the
// rocket brought to the front with its gun at every framing.
#include <gtest/gtest.h>

#include "activities/ray_guns.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "stage/form_animation.h"
#include "support/activity_stage.h"

using Globvars::RowY;

namespace {

class RayGuns : public testing::Test, public ActivityStage {};

// Where `box` stands among the play window's children: higher is nearer the front.
qsizetype StackingOf(const PictureBox* box) { return box->parent()->children().indexOf(box); }

void ExpectRowsPlaced(FormAnimation& form, float rocketLeft) {
  const float W = Globvars::ScreenWidthPx;
  for (int i = 1; i <= 3; ++i) {
    SCOPED_TRACE(testing::Message() << "row " << i << ", width " << W);
    PictureBox* gun = form.PicBase[i];
    PictureBox* bolt = form.PicRocket[i];
    PictureBox* rocket = form.PicTarget[i];
    PictureBox* planet = form.PicScenery2[i];
    EXPECT_EQ(gun->Geometry().topLeft(), QPointF(3, RowY[i]));
    EXPECT_EQ(bolt->Geometry(), QRectF(3, RowY[i] + 20, gun->Width(), bolt->Height())) << "the bolt waits in its gun";
    EXPECT_EQ(rocket->Geometry().topLeft(), QPointF(rocketLeft, RowY[i]));
    EXPECT_EQ(planet->Geometry().topLeft(), QPointF(W - planet->Width(), RowY[i] - 30));
    for (PictureBox* box : {gun, bolt, rocket, planet}) EXPECT_TRUE(box->isVisible());
    EXPECT_GT(StackingOf(gun), StackingOf(bolt)) << "the gun hides its bolt";
    EXPECT_GT(StackingOf(rocket), StackingOf(bolt));
  }
}

}  // namespace

// The rocket stands at half the screen's width rounded down: 512 at 1024 pixels, 511 at 1023.
TEST_F(RayGuns, EachRowHoldsAGunItsBoltARocketAndAPlanet) {
  LayOut(SetupRayGun);
  ExpectRowsPlaced(*form, 512);
  Globvars::ScreenWidthPx = 1023;
  PlaceRayGunScene(*form);
  ExpectRowsPlaced(*form, 511);
}

// The bolt flies until its left edge is on the rocket's, in front of which it never comes, and
// is gone when the rocket blasts off; the rocket then flies behind the planet and is out of
// sight, one pixel past the right edge, when the planet explodes.
TEST_F(RayGuns, TheBoltStopsInTheRocketWhichFliesBehindThePlanet) {
  LayOut(SetupRayGun);
  PictureBox* bolt = form->PicRocket[1];
  PictureBox* rocket = form->PicTarget[1];
  PictureBox* planet = form->PicScenery2[1];
  const QString blastOff = Globvars::Scenery1Picture[1];
  float boltLeftAtBlastOff = -1, rocketLeftAtExplosion = -1;
  bool boltShownAtBlastOff = true, boltInFront = false, rocketInFront = false;
  atPump = [&] {
    boltInFront = boltInFront || (bolt->isVisible() && StackingOf(bolt) > StackingOf(rocket));
    const bool blasting = rocket->PicturePath().endsWith("/" + blastOff);
    if (blasting && boltLeftAtBlastOff < 0) {
      boltLeftAtBlastOff = bolt->Left();
      boltShownAtBlastOff = bolt->isVisible();
    }
    const bool overPlanet = rocket->Left() + rocket->Width() > planet->Left();
    rocketInFront = rocketInFront || (blasting && overPlanet && StackingOf(rocket) > StackingOf(planet));
    if (LastEffect() == "ray_big_explode.wav" && rocketLeftAtExplosion < 0) rocketLeftAtExplosion = rocket->Left();
  };
  AnimateRayGun(*form, 1);
  atPump = {};
  EXPECT_EQ(boltLeftAtBlastOff, 512);
  EXPECT_FALSE(boltShownAtBlastOff);
  EXPECT_FALSE(boltInFront);
  EXPECT_FALSE(rocketInFront);
  EXPECT_EQ(rocketLeftAtExplosion, 1025);
  EXPECT_FALSE(planet->isVisible());
  EXPECT_EQ(Globvars::ObjectDone[1], 1);
}

namespace {

// Ray Guns in the park, in step scanning with three guns.
class RayGunFraming : public testing::Test {
 protected:
  void SetUp() override {
    PlanVisit("Framer", Options::StepScanning, 3, {5}, false, false);
    Options::SoundFxOption = 1;
  }

  ParkHarness park;
};


}  // namespace

// Moving the highlight to gun 2 brings rocket 2 in front of a picture raised over it, and
// then gun 2 in front of them and of its frame.
TEST_F(RayGunFraming, MovingTheHighlightRaisesTheRocketThenTheGun) {
  bool rocketThenGunOnTop = false;
  park.student.WaitUntil([] { return Stage().PicScan->isVisible(); })
      .WaitFor(0.3)
      .Do([] { Stage().PicScenery2[2]->BringToFront(); })
      .Tap(Qt::Key_Space)
      .WaitUntil([] { return Globvars::ScanPos == 2; })
      .Do([&] {
        const QObjectList stacking = Stage().children();
        rocketThenGunOnTop = stacking.size() >= 2 && stacking.back() == Stage().PicBase[2] &&
                             stacking[stacking.size() - 2] == Stage().PicTarget[2];
      })
      .Tap(Qt::Key_Escape);
  ASSERT_TRUE(park.RunPark());
  EXPECT_TRUE(rocketThenGunOnTop);
}
