// Motorcycle Stunts: the rows of ledges, motorcycles and pipes, one ride followed at every
// pump, and a leave asked for during the flight.
#include <gtest/gtest.h>

#include <QPoint>
#include <algorithm>
#include <vector>

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/motorcycle.h"
#include "platform/clock.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "stage/form_animation.h"
#include "support/activity_stage.h"
#include "support/media_files.h"

using Globvars::RowY;

namespace {

class Motorcycle : public testing::Test, public ActivityStage {};


}  // namespace

// The ground lines on a 768-pixel screen, 3 px high across the width from x 1; on each the
// ledge at the left edge with its motorcycle on top, and the pipes their own width and a pixel
// from the left edge.
TEST_F(Motorcycle, RowsStandOnTheirGroundLines) {
  for (const std::vector<int16_t>& rows : {std::vector<int16_t>{238, 492, 745}, {269, 653}, {384}}) {
    const auto field = static_cast<int16_t>(rows.size());
    SCOPED_TRACE(testing::Message() << "field " << field);
    LayOut(SetupMotorcycle, field);
    for (int i = 1; i <= 3; ++i) {
      PictureBox* line = form->PicDivide[i];
      PictureBox* ledge = form->PicBase[i];
      PictureBox* bike = form->PicRocket[i];
      PictureBox* pipes = form->PicTarget[i];
      EXPECT_TRUE(bike->HasPicture() && pipes->HasPicture() && form->PicProjectile[i]->HasPicture()) << i;
      EXPECT_FALSE(form->PicProjectile[i]->isVisible()) << "the rider facing back " << i;
      if (i > field) {
        EXPECT_FALSE(line->isVisible() || ledge->isVisible() || bike->isVisible() || pipes->isVisible()) << i;
        continue;
      }
      EXPECT_EQ(RowY[i], rows[i - 1]) << i;
      EXPECT_EQ(line->Geometry(), QRectF(1, rows[i - 1], 1024, 3)) << i;
      EXPECT_EQ(ledge->Geometry().topLeft(), QPointF(3, line->Top() - ledge->Height())) << i;
      EXPECT_EQ(bike->Geometry().topLeft(), QPointF(3, ledge->Top() - bike->Height())) << i;
      EXPECT_EQ(pipes->Geometry().topLeft(), QPointF(pipes->Width() + 1, line->Top() - pipes->Height())) << i;
      EXPECT_TRUE(line->isVisible() && ledge->isVisible() && bike->isVisible() && pipes->isVisible()) << i;
    }
  }
}

// A 60-px ledge and 120-px pipes: the pipes stand at 121. The wheelie (14 px taller) comes at
// Left 29 with the rear wheel where it was, and lifts twice; the descent is a pixel down per
// pixel forward; the landing puts the bike on the line with its own picture and restarts the
// engine. The second's wait ends across midnight on its own stamp, and the rider facing back
// stops at the pipes' right edge. Every delay has the factor 1, one per pixel moved.
TEST_F(Motorcycle, ARideFollowsItsPathAtEveryPump) {
  WriteJpeg(folder.Path("motor_ledge.jpg"), 60, 60);
  WriteJpeg(folder.Path("motor_pipes.jpg"), 120, 56);
  WriteJpeg(folder.Path("motor_pipes_broken.jpg"), 120, 56);
  WriteJpeg(folder.Path("motor_cycle1.jpg"), 110, 70);
  WriteJpeg(folder.Path("motor_cycle1B.jpg"), 110, 84);
  WriteJpeg(folder.Path("motor_cycle_reverse1.jpg"), 110, 70);
  LayOut(SetupMotorcycle);
  PictureBox* bike = form->PicRocket[1];
  PictureBox* reverse = form->PicProjectile[1];
  PictureBox* pipes = form->PicTarget[1];
  const float ground = form->PicDivide[1]->Top();
  const float ledgeTop = form->PicBase[1]->Top();
  ASSERT_EQ(pipes->Left(), 121);

  struct Seen {
    float left, top, bottom;
    bool wheelie;
  };
  std::vector<Seen> flight;  // every pump until the rider facing back shows
  float reverseShownAt = -1, reverseSetOff = -1;
  const float waitStart = Globvars::WaitStart;
  atPump = [&] {
    if (!reverse->isVisible()) {
      flight.push_back({bike->Left(), bike->Top(), bike->Top() + bike->Height(), Shows(bike, "motor_cycle1B.jpg")});
    }
    if (bike->Left() == 1025 && reverseShownAt < 0) {  // the last step off the edge: the wait follows
      clock.Set(86399.7f);
      reverseShownAt = clock.Now();
    } else if (reverseSetOff < 0 && reverse->isVisible() && reverse->Left() < 1025) {
      reverseSetOff = clock.Now();
    }
  };
  DelayRecorder delays;
  AnimateMotorcycle(*form, 1);
  atPump = {};

  // The wheelie.
  const auto firstWheelie = std::find_if(flight.begin(), flight.end(), [](const Seen& s) { return s.wheelie; });
  ASSERT_NE(firstWheelie, flight.end());
  EXPECT_EQ(firstWheelie->left, 29);
  EXPECT_EQ(firstWheelie->bottom, ledgeTop) << "the rear wheel left its place";
  float highest = ledgeTop;
  for (const Seen& s : flight) highest = std::min(highest, s.bottom);
  EXPECT_EQ(highest, ledgeTop - 2) << "two lifts of a pixel";
  for (const Seen& s : flight) {
    if (!s.wheelie || s.left <= 30) continue;
    if (s.left <= 241) {
      EXPECT_EQ(s.bottom, ledgeTop - 2) << "level flight at " << s.left;
    } else {
      EXPECT_EQ(s.left - s.top, 242 - (ledgeTop - 2 - 84 + 1)) << "descent at " << s.left;
    }
  }
  // The landing.
  const auto landed = std::find_if(firstWheelie, flight.end(), [](const Seen& s) { return !s.wheelie; });
  ASSERT_NE(landed, flight.end());
  EXPECT_EQ(landed->bottom, ground);
  // The wheels touch the line a pixel down per pixel forward; the next step lands.
  EXPECT_EQ(landed->left - 241, ground - (ledgeTop - 2) + 1);
  for (auto s = landed; s != flight.end(); ++s) EXPECT_FALSE(s->wheelie) << "the wheelie came back";
  const std::vector<QString> sounds{"motor_rev.wav", "motor_go.wav", "com_stop.wav", "motor_go.wav",
                                    "motor_shatter.wav", "com_stop.wav"};
  EXPECT_EQ(EffectNames(), sounds);
  // The second's wait and the crash.
  EXPECT_GE(platform::ElapsedBetween(reverseShownAt, reverseSetOff), 1.0);
  EXPECT_LT(platform::ElapsedBetween(reverseShownAt, reverseSetOff), 1.05);
  EXPECT_EQ(Globvars::WaitStart, waitStart);
  EXPECT_EQ(reverse->Left(), 241);
  EXPECT_EQ(reverse->Top(), ground - 70);
  EXPECT_TRUE(Shows(pipes, "motor_pipes_broken.jpg"));
  EXPECT_EQ(pipes->Geometry(), QRectF(121, ground - 56, 120, 56));
  // Home.
  EXPECT_EQ(bike->Geometry(), QRectF(3, ledgeTop - 70, 110, 70));
  EXPECT_TRUE(Shows(bike, "motor_cycle1.jpg"));
  EXPECT_EQ(Globvars::ObjectDone[1], 1);
  // Over the pipes (3 to 241), off the edge (241 to 1025) and back (1025 to 241).
  EXPECT_EQ(delays.runs, (std::vector<DelayRun>{{1, 238 + 784 + 784}}));
}

namespace {

// The motorcycle in the park, in simple cause and effect with one object; what the stage shows
// is read when the animation returns.
class LeavingTheMotorcycle : public testing::Test {
 protected:
  void SetUp() override {
    PlanVisit("Leaver", Options::CauseAndEffect, 1, {10});
    park.atPick = [this] {
      FormAnimation& form = *LoadedFormAnimation();
      bikeHome = form.PicRocket[1]->Geometry().topLeft() == QPointF(3, form.PicBase[1]->Top() - form.PicRocket[1]->Height());
      pipesBroken = form.PicTarget[1]->PicturePath().endsWith("motor_pipes_broken.jpg");
      presses = Globvars::Presses;
    };
  }

  ParkHarness park;
  bool bikeHome = false, pipesBroken = false;
  int presses = -1;
};

}  // namespace

// Esc in the flight: the ride, the crash and the closing still run and the press counts; then
// the run returns without its fanfare.
TEST_F(LeavingTheMotorcycle, EscInFlight) {
  park.student.WaitFor(0.3)
      .Tap(Qt::Key_Space)
      .WaitUntil([] { return LoadedFormAnimation()->PicRocket[1]->Left() > 100; })
      .Tap(Qt::Key_Escape);
  ASSERT_TRUE(park.RunPark());
  EXPECT_TRUE(bikeHome);
  EXPECT_TRUE(pipesBroken);
  EXPECT_EQ(presses, 1);
  const std::vector<QString> effects = ActivityStage::EffectNames();
  EXPECT_NE(std::find(effects.begin(), effects.end(), "motor_shatter.wav"), effects.end());
  for (const QString& name : effects) EXPECT_FALSE(name.startsWith("barker_tada")) << "the fanfare played";
  EXPECT_TRUE(park.folder.Read("Leaver.sta").contains("Number of Presses = 1\r\n"));
}
