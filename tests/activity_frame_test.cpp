/*
 * Checks what the activities share: laying out rows and columns, fitting frames, stepping motions
 * with their delays and pumps, and the cycle in which a student picks objects. ActivityFrame puts
 * three car pictures on the stage, and ChoiceCycleOnCars adds fixed options and a cycle that
 * records what it plays. A motion or a cycle blocks the test until it ends, so the scripted
 * student and leave requests act through the atPump hook, which must be set up before the blocking
 * call. Results are read from picture positions, counters, Globvars and the sound journals.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>

#include "activities/animation_frame.h"
#include "activities/choice_cycle.h"
#include "activities/scene_layout.h"
#include "platform/clock.h"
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
  // The lists serve a field of three, of two and of one. For a field of 2 the first row is 768 x
  // 0.4 = 307.2, so 307, and the second column is 1024 x 0.7 = 716.8, so 717.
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
  // The order of the cases matters: the field of 3 fills every element, and each smaller field
  // must leave the elements beyond it as the case before left them. That is how 760 and 819
  // survive to the end.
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
      // The half pixels show whether a helper keeps fractions or rounds them; whole numbers would
      // pass either way.
      form->PicRocket[i]->Move(10.5f, 100.0f * i + 0.5f);
      form->PicRocket[i]->show();
    }
  }

  ParkFolder folder;
  ScriptedStudent student;
};

}  // namespace

// Car 2 stands at 10.5, 200.5. Three pixels on each side give 10.5 - 3 = 7.5, 200.5 - 3 = 197.5,
// 100 + 6 = 106 and 50 + 6 = 56.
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
  // x = 9 lies between the frame's left edge at 7.5 and the car's at 10.5, where nothing but the
  // border can be hit.
  EXPECT_EQ(form->childAt(QPoint(9, 220)), form->PicScan);
}

TEST_F(ActivityFrame, APickedDoneObjectOnlyCountsAnIncorrectPress) {
  // Music has to be on for the empty journal below to prove anything: with it off, PauseMusic
  // returns before it records.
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

// The car goes from 10.5 in steps of 1. After 39 steps it is at 49.5, still below 50, so a 40th
// step follows and it ends at 50.5, with one pump per step.
TEST_F(ActivityFrame, EveryStepMovesOnePixelAndPumpsOnceEvenAtSpeedZero) {
  Options::AnimationSpeed = 0;
  PictureBox* car = form->PicRocket[1];
  const QPoint start = activity::StartOf(car);
  EXPECT_EQ(start, QPoint(10, 100));  // 10.5 and 100.5 round half to even
  activity::MoveWhile(*form, car, 1, 0, [&] { return car->Left() < 50; });
  EXPECT_EQ(car->Left(), 50.5f);
  EXPECT_EQ(pumps, 40);
}

// 999999999 x 5 does not fit in 32 bits: the count handed to the busy-wait is formed in double
// precision, fractions kept. The real busy-wait then runs longer for a larger factor, measured
// at a small speed, since the large one would take seconds.
TEST_F(ActivityFrame, LargeSpeedsTimesAFactorGiveLongDelaysNotOverflow) {
  Options::AnimationSpeed = 999999999;
  std::vector<double> counts;
  activity::SetBusyWait([&](double passes) { counts.push_back(passes); });
  activity::AnimationDelay(5);
  activity::AnimationDelay(0.25);
  // An empty function brings the real wait back for the timing below. It also drops the lambda,
  // whose reference to counts would dangle after the test.
  activity::SetBusyWait({});
  EXPECT_EQ(counts, (std::vector<double>{4999999995, 249999999.75}));

  // The factors ask for 10,000,000 and 200,000 passes. Just the order of the two times is
  // compared, since their length depends on the machine.
  Options::AnimationSpeed = 2000000;
  QElapsedTimer timer;
  timer.start();
  activity::AnimationDelay(5);
  const qint64 five = timer.restart();
  activity::AnimationDelay(0.1);
  const qint64 tenth = timer.elapsed();
  EXPECT_GT(five, tenth);
}

TEST_F(ActivityFrame, MotionHelpersStepAsOftenAsTheirTestSaysWithTheirFactor) {
  Options::AnimationSpeed = 0;
  std::vector<double> factors;
  activity::SetDelayObserver([&](double factor) { factors.push_back(factor); });
  PictureBox* car = form->PicRocket[1];
  PictureBox* target = form->PicRocket[3];  // 100 x 50 at Top 300.5
  target->Move(10, 10);
  // With its top at 10 and a height of 80, the target's underside lies at 90, well above the car.
  target->SetHeight(80);

  car->Move(400, 300);
  activity::StepTimes(*form, 5, [&] { car->SetTop(car->Top() + 1); }, 0.25);
  EXPECT_EQ(car->Top(), 305);
  // The parentheses matter: they make five elements of 0.25, where braces would make the two
  // elements 5 and 0.25.
  EXPECT_EQ(factors, std::vector<double>(5, 0.25));
  EXPECT_EQ(pumps, 5);

  factors.clear();
  activity::RiseToUnderside(*form, car, target);  // up to the target's bottom edge at 90
  EXPECT_EQ(car->Top(), 90);
  EXPECT_EQ(factors, std::vector<double>(305 - 90, 1));

  activity::RiseToUnderside(*form, car, target);  // already there: no step
  EXPECT_EQ(car->Top(), 90);
  // The observer refers to the local vector, so it must go before the test returns. The checks
  // above are EXPECTs, which carry on after a failure, so this line is reached.
  activity::SetDelayObserver({});
}

TEST_F(ActivityFrame, AStayingMotionStopsAtTheStepAfterALeaveRequest) {
  PictureBox* car = form->PicRocket[1];
  car->Move(0, 0);
  // The request comes inside the third pump, after the third step, so the motion ends with the car
  // at 3 and reports false.
  atPump = [this] {
    if (pumps == 3) Globvars::ExitRequest = 1;
  };
  EXPECT_FALSE(activity::StepWhileStaying(*form, [&] { return car->Left() < 50; }, [&] { car->SetLeft(car->Left() + 1); }));
  EXPECT_EQ(car->Left(), 3);
  // The request must be cleared or the second run would stop as well. Pump 3 has passed, so the
  // hook stays quiet and the car goes on from 3 to 50.
  Globvars::ExitRequest = 0;
  EXPECT_TRUE(activity::StepWhileStaying(*form, [&] { return car->Left() < 50; }, [&] { car->SetLeft(car->Left() + 1); }));
  EXPECT_EQ(car->Left(), 50);
}

TEST_F(ActivityFrame, PumpForWaitsOnAStampOfItsOwnAcrossMidnight) {
  // The wait starts 0.3 seconds before midnight and ends about 0.7 seconds after it, where the
  // plain difference of the two clock readings would be negative. A float near 86400 moves in
  // steps of 1/128 second, so the bounds compare elapsed time with a small margin.
  const float start = 86400 - 0.3f;
  clock.Set(start);
  // An arbitrary mark: it must still be 5 afterwards, which shows that the wait kept its stamp
  // elsewhere and did not disturb a wait that uses the shared one.
  Globvars::WaitStart = 5;
  activity::PumpFor(*form, 1);
  EXPECT_GE(platform::ElapsedBetween(start, clock.Now()), 1.0);
  EXPECT_LT(platform::ElapsedBetween(start, clock.Now()), 1.02);
  EXPECT_EQ(Globvars::WaitStart, 5);
}

TEST_F(ActivityFrame, FramesShowAgainAroundAGivenPlaceOnlyIfTheyWereShown) {
  // One frame is shown and the other is not, so a single opening covers both answers.
  form->PicScan->show();
  activity::AnimationFrame frame(*form, 2);
  ASSERT_TRUE(frame.Open());
  EXPECT_TRUE(frame.ScanWasShown());
  EXPECT_FALSE(frame.TouchScanWasShown());
  activity::FitFrame(form->PicTouchScan[2], QRectF(0, 0, 10, 10));
  EXPECT_FALSE(form->PicTouchScan[2]->isVisible());  // fitting alone shows nothing

  // The given place is bordered like an object: 500.5 - 3 = 497.5, 40 - 3 = 37, 100 + 6 = 106 and
  // 60 + 6 = 66.
  frame.ShowScanAgainAround(QRectF(500.5, 40, 100, 60));
  frame.ShowTouchScanAgainAround(QRectF(500.5, 40, 100, 60));
  EXPECT_EQ(form->PicScan->Geometry(), QRectF(497.5, 37, 106, 66));
  EXPECT_TRUE(form->PicScan->isVisible());
  EXPECT_FALSE(form->PicTouchScan[2]->isVisible());
}

namespace {

// The choice cycle over the three cars of the fixture, recording the objects it plays.
// Each pick is played by an animation that opens and closes as the activities' do.
class ChoiceCycleOnCars : public ActivityFrame {
 protected:
  void SetUp() override {
    ActivityFrame::SetUp();
    // With prompts and announcements off, the effect journal holds just the sounds of the cycle
    // itself. A test that wants an announcement turns it on again.
    Options::PromptOption = Options::Off;
    Options::AnnounceOption = Options::Off;
    Options::SoundFxOption = 3;
    Options::ScanTime = 2;
    Globvars::FieldSize = 3;
    form->SetClickRocket();
    // The cycle does not return while it waits, so the script has to advance from inside its
    // pumps.
    atPump = [this] { student.OnPump(); };
  }

  // Returns a fresh cycle each time, so a test can add hooks to its own without touching
  // another's. A pick whose frame does not open leaves before it is recorded: played lists the
  // animations that ran, not the picks made.
  activity::ChoiceCycle Cycle() {
    return {activity::ChoiceControl::Rocket,
            [this](int16_t& pick) {
              activity::AnimationFrame frame(*form, pick);
              if (!frame.Open()) return;
              played.push_back(pick);
              // Runs before the object is marked done, so a leave request made here still finds
              // the object completed when the animation returns.
              if (duringAnimation) duringAnimation();
              frame.MarkDone();
              frame.CountActivation();
            },
            "barker_good_job.wav"};
  }
  void Play() { Play(Cycle()); }
  void Play(const activity::ChoiceCycle& cycle) { activity::PlayChoiceCycle(*form, cycle); }

  std::vector<int> played;
  std::function<void()> duringAnimation;
};

// The names in the order played, with blocking and non-blocking effects together.
std::vector<QString> EffectNames() {
  std::vector<QString> names;
  for (const auto& record : Sound::EffectJournal()) names.push_back(record.name);
  return names;
}

}  // namespace

// Index 5 lies outside the field of 2 and must be passed over, leaving the two real clicks as the
// picks. No Escape is scripted: the cycle ends by itself once both cars are done.
TEST_F(ChoiceCycleOnCars, AClickLeftOverFromElsewherePicksNothing) {
  Options::AccessMethod = Options::MouseOrTouch;
  Globvars::FieldSize = 2;
  Globvars::ClickedIndex = 5;  // from a visit with more objects
  student.WaitFor(0.1).Click([this] { return form->PicRocket[2]; }).WaitFor(0.1).Click([this] {
    return form->PicRocket[1];
  });
  Play();
  EXPECT_EQ(played, (std::vector<int>{2, 1}));
}

// The highlight starts on object 1 without a sound and steps 2, 3, 1, each step with its
// feedback: by Space in step scanning, by itself every ScanTime seconds (strictly more) in
// timed scanning, where the car wash's step sound comes before each step.
TEST_F(ChoiceCycleOnCars, TheHighlightStepsInTurnWithItsFeedback) {
  struct Case {
    int16_t method;
    bool stepSound;
    std::vector<QString> sounds;
  };
  const QString beep = "zemi_good_choice.wav";
  const Case cases[] = {
      {Options::StepScanning, false, {beep, beep, beep}},
      {Options::TimedScanning, true, {"com_scan", beep, "com_scan", beep, "com_scan", beep}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Options::AccessMethod = c.method;
    Sound::ClearEffectJournal();
    std::vector<int> framed;
    std::vector<float> framedAt;
    activity::ChoiceCycle cycle = Cycle();
    // Notes each highlighted object and the time, the silent first one included. That is why four
    // objects are expected but just three beeps.
    cycle.afterRaise = [&](int k) {
      framed.push_back(k);
      framedAt.push_back(clock.Now());
    };
    if (c.stepSound) cycle.beforeTimedScanStep = [] { Sound::PlayWavWait("com_scan", "DONT_LOOP"); };
    if (c.method == Options::StepScanning) {
      for (int step = 0; step < 3; ++step) student.WaitFor(0.5).Tap(Qt::Key_Space);
    } else {
      // Steps fall shortly after 2, 4 and 6 seconds. Even at the allowed 2.03 seconds each the
      // third comes by 6.09, and the fourth is not due before 8, so 6.5 gives exactly three.
      student.WaitFor(6.5);
    }
    student.Tap(Qt::Key_Escape);
    Play(cycle);
    EXPECT_EQ(framed, (std::vector<int>{1, 2, 3, 1}));
    EXPECT_EQ(EffectNames(), c.sounds);
    for (size_t i = 1; c.method == Options::TimedScanning && i < framedAt.size(); ++i) {
      EXPECT_GT(framedAt[i] - framedAt[i - 1], 2.0f);
      EXPECT_LT(framedAt[i] - framedAt[i - 1], 2.03f);
    }
    EXPECT_TRUE(played.empty());
    // Escape left the request set, and the next case would end before its first step.
    Globvars::ExitRequest = 0;
  }
}

// A leave request returns at the cycle's next wait pass: while it waits, at once; during the
// last object's animation, after the finale's half-second pause. Neither plays the fanfare.
TEST_F(ChoiceCycleOnCars, ALeaveRequestEndsTheCycleWithoutTheFanfare) {
  struct Case {
    const char* when;
    bool duringLastAnimation;
    std::vector<QString> sounds;
  };
  const Case cases[] = {
      {"while waiting", false, {}},
      {"during the last animation", true, {"zemi_silence_half_sec"}},
  };
  Options::AccessMethod = Options::CauseAndEffect;
  // With a single object, its animation is also the last one, so one tap leads straight to the
  // finale.
  Globvars::FieldSize = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.when);
    Sound::ClearEffectJournal();
    // The second case marks the car done. Each case starts with it open, or the pick would count
    // as an incorrect press and play nothing.
    Globvars::ObjectDone[1] = 0;
    played.clear();
    if (c.duringLastAnimation) {
      student.WaitFor(0.1).Tap(Qt::Key_Space);
      duringAnimation = [this] { Globvars::ExitRequest = 1; };
    } else {
      student.WaitFor(0.1).Tap(Qt::Key_Escape);
    }
    Play();
    EXPECT_EQ(played.size(), c.duringLastAnimation ? 1u : 0u);
    EXPECT_EQ(EffectNames(), c.sounds);
    Globvars::ExitRequest = 0;
  }
}

TEST_F(ChoiceCycleOnCars, AClickOnADoneObjectOnlyCountsAnIncorrectPress) {
  Options::AccessMethod = Options::MouseOrTouch;
  Options::SoundFxOption = 2;
  Globvars::FieldSize = 2;
  // Yields a function that looks the picture up when the click is due, not when the script is
  // written.
  const auto car = [this](int i) { return [this, i] { return form->PicRocket[i]; }; };
  // The second click finds car 1 already done, and the third completes the field so that the cycle
  // can end.
  student.WaitFor(0.1).Click(car(1)).WaitFor(0.1).Click(car(1)).WaitFor(0.1).Click(car(2));
  Play();
  EXPECT_EQ(played, (std::vector<int>{1, 2}));
  EXPECT_EQ(Globvars::IncorrectPresses, 1);
  EXPECT_EQ(EffectNames()[0], "zemi_bad_choice.wav");  // only the done car answers in mouse mode
}

// The framing hooks run once the frame is fitted, before it shows: the first before the
// object comes to the front, the second after.
TEST_F(ChoiceCycleOnCars, FramingHooksRunAroundTheRaise) {
  Options::AccessMethod = Options::MouseOrTouch;
  Globvars::FieldSize = 2;
  std::vector<QString> seen;
  // Qt moves a raised widget to the end of its parent's list of children, so the last child is the
  // one in front.
  const auto topmost = [this] { return form->children().last(); };
  activity::ChoiceCycle cycle = Cycle();
  cycle.beforeRaise = [&](int k) {
    PictureBox* frame = form->PicTouchScan[k];
    EXPECT_EQ(frame->Geometry(), form->PicRocket[k]->Geometry().adjusted(-3, -3, 3, 3));
    EXPECT_FALSE(frame->isVisible());
    EXPECT_NE(topmost(), form->PicRocket[k]);
    seen.push_back(QString("before %1").arg(k));
  };
  cycle.afterRaise = [&](int k) {
    EXPECT_FALSE(form->PicTouchScan[k]->isVisible());
    EXPECT_EQ(topmost(), form->PicRocket[k]);
    seen.push_back(QString("after %1").arg(k));
  };
  // The frames are fitted before the cycle first waits, so both objects are framed although the
  // student leaves at once.
  student.Tap(Qt::Key_Escape);
  Play(cycle);
  EXPECT_EQ(seen, (std::vector<QString>{"before 1", "after 1", "before 2", "after 2"}));
  EXPECT_TRUE(form->PicTouchScan[1]->isVisible() && form->PicTouchScan[2]->isVisible());
}

TEST_F(ChoiceCycleOnCars, AnUnknownAccessMethodGoesStraightToTheFanfare) {
  Options::AccessMethod = 9;
  Options::AnnounceOption = Options::On;
  Globvars::BarkerFile = "barker_car_wash.wav";
  // The checks below go by position, so the journal must start empty.
  Sound::ClearEffectJournal();
  Play();
  EXPECT_TRUE(played.empty());
  // the introduction, then the finale without its half-second pause
  EXPECT_EQ(EffectNames()[0], "barker_car_wash.wav");
  EXPECT_EQ(EffectNames()[2], "barker_good_job.wav");
  EXPECT_EQ(EffectNames().back(), "zemi_silence_1sec");
  // The count matters as much as the names: a half-second pause would be a fifth entry. The second
  // entry is counted without its name being checked.
  EXPECT_EQ(EffectNames().size(), 4u);
}
