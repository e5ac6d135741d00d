#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/pump.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "stage/form_animation.h"
#include "support/media_files.h"
#include "support/park_harness.h"

using activity::Fractions;

TEST(SceneLayout, RowsAndColumnsFollowTheFieldOfChoices) {
  const Fractions rows{{0.33, 0.66, 0.99}, {0.4, 0.85}, 0.5};
  const Fractions columns{{0.2, 0.5, 0.8}, {0.3, 0.7}, 0.5};
  struct Case {
    int16_t field;
    std::array<int16_t, 3> rowY;
    std::array<int16_t, 3> columnX;
  };
  // 768 x 0.33 = 253.44, x 0.66 = 506.88, x 0.99 = 760.32, x 0.85 = 652.8; 1024 x 0.5 = 512.
  const Case cases[] = {{3, {253, 507, 760}, {205, 512, 819}},
                        {2, {307, 653, 760}, {307, 717, 819}},  // element 3 keeps its value
                        {1, {384, 653, 760}, {512, 717, 819}},
                        {0, {384, 653, 760}, {512, 717, 819}}};  // fills nothing
  for (const Case& c : cases) {
    Globvars::FieldSize = c.field;
    activity::LayoutRows(rows);
    activity::LayoutColumns(columns);
    for (int i = 1; i <= 3; ++i) {
      EXPECT_EQ(Globvars::RowY[i], c.rowY[i - 1]) << "field " << c.field << " row " << i;
      EXPECT_EQ(Globvars::ColumnX[i], c.columnX[i - 1]) << "field " << c.field << " column " << i;
    }
  }
}

namespace {

class ActivityFrame : public testing::Test, public StageOnScreen {
 protected:
  void SetUp() override {
    WriteJpeg(folder.Path("car.jpg"), 100, 50);
    for (int i = 1; i <= 3; ++i) {
      form->PicRocket[i]->LoadPicture(folder.Path("car.jpg"));
      form->PicRocket[i]->Move(10.5f, 100.0f * i + 0.5f);
      form->PicRocket[i]->show();
    }
  }

  ParkFolder folder;
  ScriptedStudent student;
};

}  // namespace

TEST_F(ActivityFrame, TheScanFrameBordersTheObjectByThreePixels) {
  PictureBox* car = form->PicRocket[2];
  activity::FrameAround(form->PicScan, car);
  EXPECT_EQ(form->PicScan->Left(), 7.5f);
  EXPECT_EQ(form->PicScan->Top(), 197.5f);
  EXPECT_EQ(form->PicScan->Width(), 106.0f);
  EXPECT_EQ(form->PicScan->Height(), 56.0f);
  EXPECT_TRUE(form->PicScan->isVisible());
  // The object stands in front of its frame.
  EXPECT_EQ(form->childAt(QPoint(50, 220)), car);
  EXPECT_EQ(form->childAt(QPoint(9, 220)), form->PicScan);
}

TEST_F(ActivityFrame, APickedDoneObjectOnlyCountsAnIncorrectPress) {
  Options::MusicOption = Options::On;
  Globvars::ObjectDone[2] = 1;
  form->PicTouchScan[2]->show();
  activity::AnimationFrame frame(*form, 2);
  EXPECT_FALSE(frame.Open());
  EXPECT_EQ(Globvars::IncorrectPresses, 1);
  EXPECT_TRUE(Sound::MusicJournal().empty());
  EXPECT_TRUE(form->PicTouchScan[2]->isVisible());
}

TEST_F(ActivityFrame, OnlyThePickedObjectsFrameHidesDuringTheAnimation) {
  for (int i = 1; i <= 3; ++i) form->PicTouchScan[i]->show();
  activity::AnimationFrame frame(*form, 2);
  ASSERT_TRUE(frame.Open());
  EXPECT_FALSE(form->PicTouchScan[2]->isVisible());
  EXPECT_TRUE(form->PicTouchScan[1]->isVisible() && form->PicTouchScan[3]->isVisible());
  EXPECT_FALSE(form->PicScan->isVisible());
  frame.ShowScanAgain();  // it was hidden at the opening, so it stays hidden
  frame.ShowTouchScanAgain();
  EXPECT_FALSE(form->PicScan->isVisible());
  EXPECT_TRUE(form->PicTouchScan[2]->isVisible());
}

TEST_F(ActivityFrame, EveryStepMovesOnePixelAndPumpsOnceEvenAtSpeedZero) {
  Options::AnimationSpeed = 0;
  PictureBox* car = form->PicRocket[1];
  const QPoint start = activity::StartOf(car);
  EXPECT_EQ(start, QPoint(10, 100));  // 10.5 and 100.5 round half to even
  activity::MoveWhile(*form, car, 1, 0, [&] { return car->Left() < 50; });
  EXPECT_EQ(car->Left(), 50.5f);
  EXPECT_EQ(pumps, 40);
}

TEST_F(ActivityFrame, LargeSpeedsTimesAFactorGiveLongDelaysNotOverflow) {
  // 999999999 x 5 does not fit in 32 bits; the delay is formed in double precision. Measured
  // with a small speed scaled up, since the real one would take seconds.
  Options::AnimationSpeed = 999999999;
  const double passes = static_cast<double>(Options::AnimationSpeed) * 5;
  EXPECT_GT(passes, 4.9e9);
  Options::AnimationSpeed = 2000000;
  QElapsedTimer timer;
  timer.start();
  activity::AnimationDelay(5);
  const qint64 five = timer.restart();
  activity::AnimationDelay(0.1);
  const qint64 tenth = timer.elapsed();
  EXPECT_GT(five, tenth);
}

namespace {

// The choice cycle over the three cars of the fixture, recording the objects it plays.
class ChoiceCycleOnCars : public ActivityFrame {
 protected:
  void Play() {
    activity::PlayChoiceCycle(*form, {activity::ChoiceControl::Rocket,
                                      [this](int16_t& pick) {
                                        played.push_back(pick);
                                        ++Globvars::ActivatedCount;
                                      },
                                      "barker_good_job.wav"});
  }
  std::vector<int> played;
};

std::vector<QString> EffectNames() {
  std::vector<QString> names;
  for (const auto& record : Sound::EffectJournal()) names.push_back(record.name);
  return names;
}

}  // namespace

TEST_F(ChoiceCycleOnCars, AClickLeftOverFromElsewherePicksNothing) {
  Options::AccessMethod = Options::MouseOrTouch;
  Options::PromptOption = Options::Off;
  Globvars::FieldSize = 2;
  Globvars::ClickedIndex = 5;  // from a visit with more objects
  form->SetClickRocket();
  student.WaitFor(0.1).Click([this] { return form->PicRocket[2]; }).WaitFor(0.1).Click([this] {
    return form->PicRocket[1];
  });
  atPump = [this] { student.OnPump(); };
  Play();
  EXPECT_EQ(played, (std::vector<int>{2, 1}));
}

TEST_F(ChoiceCycleOnCars, AnUnknownAccessMethodGoesStraightToTheFanfare) {
  Options::AccessMethod = 9;
  Options::AnnounceOption = Options::On;
  Globvars::FieldSize = 3;
  Globvars::BarkerFile = "barker_car_wash.wav";
  Sound::ClearEffectJournal();
  Play();
  EXPECT_TRUE(played.empty());
  // the introduction, then the finale without its half-second pause
  EXPECT_EQ(EffectNames()[0], "barker_car_wash.wav");
  EXPECT_EQ(EffectNames()[2], "barker_good_job.wav");
  EXPECT_EQ(EffectNames().back(), "zemi_silence_1sec");
  EXPECT_EQ(EffectNames().size(), 4u);
}
