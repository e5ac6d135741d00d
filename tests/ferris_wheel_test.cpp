// The Ferris Wheel: the buttons' rows and the wheel's first rim, a pick's turns and their
// delays, and the cover that blackens the rims after a skip during a turn.
#include <gtest/gtest.h>

#include <QImage>
#include <array>
#include <vector>

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/ferris_wheel.h"
#include "activities/wheel.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "stage/form_animation.h"
#include "stage/park_activities.h"
#include "support/activity_stage.h"

using Globvars::RowY;

namespace {

class FerrisWheel : public testing::Test, public ActivityStage {
 protected:
  void SetUp() override { init_arrays(); }
};

// The midpoints of the lines between neighbouring cars' centres, as the rim joins them.
std::array<QPoint, 6> RimMidpoints(FormAnimation& form) {
  std::array<QPoint, 6> middles;
  for (int car = 1; car <= 6; ++car) {
    const QPointF from = form.PicTarget[car]->Geometry().center();
    const QPointF to = form.PicTarget[car == 6 ? 1 : car + 1]->Geometry().center();
    middles[car - 1] = ((from + to) / 2).toPoint();
  }
  return middles;
}

// A one-pixel line through `point` passes within a pixel of it.
bool RedNear(const QImage& shown, QPoint point) {
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx)
      if (shown.pixelColor(point + QPoint(dx, dy)) == QColor(255, 0, 0)) return true;
  return false;
}

}  // namespace

// On a 1024 x 768 screen the buttons' middles stand on their rows at the left edge, the
// wheel turns round (676, 384) with car k at 60k - 59 degrees, and the first rim joins the cars
// in red; the setup's cover has left no line on the window.
TEST_F(FerrisWheel, ButtonsAndWheelTakeTheirPlaces) {
  for (const std::vector<float>& middles : {std::vector<float>{131, 384, 637}, {192, 576}, {384}}) {
    const auto field = static_cast<int16_t>(middles.size());
    SCOPED_TRACE(testing::Message() << "field " << field);
    LayOut(SetupFerrisWheel, field);
    EXPECT_EQ(form->DrawnStrokes(), 0) << "the cover left the rim";
    PlaceFerrisWheelScene(*form);
    EXPECT_EQ(Globvars::WheelLeft, 676);
    EXPECT_EQ(Globvars::WheelTop, 384);
    for (int i = 1; i <= 3; ++i) {
      PictureBox* button = form->PicRocket[i];
      ASSERT_EQ(button->isVisible(), i <= field) << "button " << i;
      if (i > field) continue;
      EXPECT_EQ(button->Left(), 3) << i;
      EXPECT_EQ(button->Top() + button->Height() / 2, middles[i - 1]) << i;
    }
    for (int car = 1; car <= 6; ++car) {
      const auto angle = static_cast<int16_t>(60 * car - 59);
      EXPECT_TRUE(form->PicTarget[car]->isVisible()) << "car " << car;
      EXPECT_EQ(form->PicTarget[car]->Geometry().topLeft(),
                QPointF(static_cast<float>(676 + Globvars::CosTable[angle] * 200),
                        static_cast<float>(384 + Globvars::SinTable[angle] * 200)))
          << "car " << car;
    }
    EXPECT_EQ(form->DrawnStrokes(), 6);
    const QImage shown = form->grab().toImage();
    for (const QPoint& middle : RimMidpoints(*form)) EXPECT_TRUE(RedNear(shown, middle)) << middle.x() << ", " << middle.y();
    form->ClearDrawing();
  }
}

// The third button turns the wheel forward and back: 721 steps of six cars, each car placed
// with a delay of three times the speed, and a rim of six lines after every step; the cars
// end a full backward turn on from its first step.
TEST_F(FerrisWheel, TheThirdButtonTurnsBothWays) {
  LayOut(SetupFerrisWheel);
  PlaceFerrisWheelScene(*form);
  DelayRecorder delays;
  AnimateFerrisWheel(*form, 3);
  EXPECT_EQ(delays.runs, (std::vector<DelayRun>{{3, 2160 + 2166}}));
  EXPECT_EQ(form->DrawnStrokes(), 6 + 6 * (360 + 361));
  EXPECT_EQ(Globvars::LoopIndex, 240 + 360 - 60 * 5);
  EXPECT_EQ(Globvars::ObjectDone[3], 1);
  EXPECT_EQ(ActivityStage::EffectNames(), (std::vector<QString>{"ferris_spin.wav", "com_stop.wav"}));
}

namespace {

// The wheel in the park, in simple cause and effect with its one button.
class SkippingTheWheel : public testing::Test {
 protected:
  void SetUp() override {
    PlanVisit("Skipper", Options::CauseAndEffect, 1, {13}, false, false);
    park.atPick = [this] {
      FormAnimation& form = *LoadedFormAnimation();
      strokesAfterThePick = form.DrawnStrokes();
      middles = RimMidpoints(form);
    };
    auto& row = ParkActivities()[13];
    row.setup = [this, setup = row.setup](FormAnimation& form) {
      if (++rounds == 2) {
        strokesAtTheNextRound = form.DrawnStrokes();
        shownAtTheNextRound = form.grab().toImage();
      }
      setup(form);
    };
  }

  ParkHarness park;
  int rounds = 0;
  int strokesAfterThePick = -1, strokesAtTheNextRound = -1;
  std::array<QPoint, 6> middles;
  QImage shownAtTheNextRound;
};

}  // namespace

// A skip asked for during the first turn waits for the turn to end; the cover then blackens
// every rim, so the next round starts on a black window.
TEST_F(SkippingTheWheel, ASkipDuringTheTurnLeavesTheCover) {
  const int steps = 360;
  park.student.WaitFor(0.3)
      .Tap(Qt::Key_Space)
      .WaitUntil([] { return LoadedFormAnimation()->DrawnStrokes() > 6 * 100; })
      .Tap(Qt::Key_A)
      .WaitUntil([this] { return rounds == 2; })
      .WaitFor(0.3)
      .Tap(Qt::Key_Escape);
  ASSERT_TRUE(park.RunPark());
  EXPECT_EQ(strokesAfterThePick, 6 + 6 * steps) << "the turn stopped early";
  EXPECT_EQ(strokesAtTheNextRound, 0);
  ASSERT_FALSE(shownAtTheNextRound.isNull());
  for (const QPoint& middle : middles) EXPECT_FALSE(RedNear(shownAtTheNextRound, middle)) << middle.x();
}
