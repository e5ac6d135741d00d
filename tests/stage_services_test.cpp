/*
 * Exercises the services that the play window offers to its activities: clearing the stage, scan
 * feedback, idle prompts, fanfares, outlines, waits and drawing. StageOnScreen supplies a shown
 * window and a fake clock that moves on with each pump, so long waits pass without real time.
 * Sounds are judged by the effect and music journals, which a test clears before the part it wants
 * to examine. One test goes back to the real clock to measure processor use.
 */
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QPaintEvent>
#include <QScreen>

#include "platform/clock.h"
#include "platform/pump.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "stage/form_animation.h"
#include "support/media_files.h"
#include "support/park_harness.h"

namespace {

class StageServices : public testing::Test, public StageOnScreen {
 protected:
  std::vector<QString> Sounds() const {
    std::vector<QString> names;
    for (const auto& record : Sound::EffectJournal()) names.push_back(record.name);
    return names;
  }

  // Built after the StageOnScreen base and destroyed before it, so the window is already loaded
  // when the folder is filled.
  ParkFolder folder;
};

// Counts the paint events a widget receives.
struct PaintCounter : QObject {
  explicit PaintCounter(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    count += event->type() == QEvent::Paint;
    // False passes the event on, so the widget still paints itself.
    return false;
  }
  int count = 0;
};

// The region each paint event of a widget asks to paint.
struct PaintedRegion : QObject {
  explicit PaintedRegion(QWidget* widget) { widget->installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    // Regions add up over several events, since one change may be painted in parts.
    if (event->type() == QEvent::Paint) painted += static_cast<QPaintEvent*>(event)->region();
    return false;
  }
  QRegion painted;
};

// Processor time this process has used, user and system, in seconds.
double ProcessorSeconds() {
  // Sleeping adds nothing to these figures, which tells a sleeping wait from a spinning one.
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  const auto seconds = [](timeval t) { return t.tv_sec + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// grab() renders the widget anew, so the result does not depend on what covers it on the screen.
// The coordinates are the widget's own.
QColor PixelOf(QWidget* widget, int x, int y) { return widget->grab().toImage().pixelColor(x, y); }

}  // namespace

TEST_F(StageServices, ClearStageResetsTheActivityAndKeepsWhatCarriesOver) {
  // The width of 64 is looked for again below, in the size of PicScan.
  WriteJpeg(folder.Path("zemi_marquis.jpg"), 64, 48);
  WriteJpeg(folder.Path("thing.jpg"), 20, 20);
  // Gives the fields nonzero or nonempty values first, both those that ClearStage resets and those
  // that must outlive it, so that either mistake shows.
  Globvars::ObjectDone[10] = 1;
  Globvars::ObjectOffset[3] = 5;
  Globvars::TargetPicture[1] = "t.jpg";
  Globvars::BaseFrames[2] = "stem";
  Globvars::BasePicture[1] = "kept.jpg";
  Globvars::TargetFrames[1] = "kept";
  Globvars::SoundExtra[1] = "kept.wav";
  Globvars::ClickedIndex = 2;
  Globvars::ScanPos = 3;
  Globvars::RowY[1] = 99;
  Globvars::EnterHit = Globvars::SpaceHit = 1;
  form->SetClickProjectile();
  // First, last and middle elements of several arrays, to catch a clearing loop that stops short.
  for (PictureBox* box : {form->PicRocket[0], form->PicBase[3], form->PicScenery2[1], form->PicTarget[10]}) {
    box->LoadPicture(folder.Path("thing.jpg"));
    box->show();
  }
  form->ShowExitLink();

  form->ClearStage();

  EXPECT_EQ(Globvars::ObjectDone[10] + Globvars::ObjectOffset[3], 0);
  EXPECT_TRUE(Globvars::TargetPicture[1].isEmpty() && Globvars::BaseFrames[2].isEmpty());
  EXPECT_EQ(Globvars::BasePicture[1], "kept.jpg");
  EXPECT_EQ(Globvars::TargetFrames[1], "kept");
  EXPECT_EQ(Globvars::SoundExtra[1], "kept.wav");
  EXPECT_EQ(Globvars::ClickedIndex, 2);
  EXPECT_EQ(Globvars::ScanPos, 3);
  EXPECT_EQ(Globvars::RowY[1], 99);
  EXPECT_EQ(Globvars::ClickBase + Globvars::ClickRocket + Globvars::ClickProjectile, 0);
  EXPECT_EQ(Globvars::EnterHit + Globvars::SpaceHit, 0);
  // 65535 is red 255 plus green 255 * 256, which is yellow.
  EXPECT_EQ(Globvars::OutlineColor, 65535);
  // Clearing counts as activity, so the idle time before a prompt starts anew.
  EXPECT_EQ(Globvars::LastActivity, clock.Now());
  for (PictureBox* box : {form->PicRocket[0], form->PicBase[3], form->PicScenery2[1], form->PicTarget[10]}) {
    EXPECT_FALSE(box->isVisible());
    EXPECT_FALSE(box->HasPicture());
  }
  // The touch highlight is loaded in advance but stays hidden.
  EXPECT_TRUE(form->PicTouchScan[10]->HasPicture());
  EXPECT_FALSE(form->PicTouchScan[10]->isVisible());
  EXPECT_EQ(form->PicScan->Width(), 64);  // the highlight takes the marquee's size
  EXPECT_TRUE(form->LabelExitLink->isVisible());
}

TEST_F(StageServices, AMissingMarqueeIsReportedAndTheStageGoesOn) {
  QFile::remove(folder.Path("zemi_marquis.jpg"));
  CapturedStderr errors;
  form->ClearStage();
  EXPECT_TRUE(errors.Text().contains("zemi_marquis.jpg"));
  EXPECT_FALSE(form->PicScan->HasPicture());
}

TEST_F(StageServices, ScanFeedbackAnswersByOptionMethodAndDoneObject) {
  struct Case {
    int16_t option, method;
    bool done;
    const char* sound;  // empty for none
  };
  // Option 1 is silent, 2 answers with effects, 3 gives the good sound whether done or not, and 4
  // speaks. With options 2 and 4, method 2 is answered only for a done object. Method 4 and the
  // unknown option 7 give no sound.
  const Case cases[] = {
      {1, 1, false, ""},
      {1, 2, true, ""},
      {2, 1, false, "zemi_good_choice.wav"},
      {2, 3, true, "zemi_bad_choice.wav"},
      {2, 2, false, ""},
      {2, 2, true, "zemi_bad_choice.wav"},
      {3, 1, true, "zemi_good_choice.wav"},
      {3, 2, false, "zemi_good_choice.wav"},
      {3, 3, false, "zemi_good_choice.wav"},
      {4, 1, false, "zemi_vox_thisone.wav"},
      {4, 3, true, "zemi_vox_nonotthis.wav"},
      {4, 2, false, ""},
      {4, 2, true, "zemi_vox_nonotthis.wav"},
      {2, 4, true, ""},
      {3, 4, false, ""},
      {7, 1, true, ""},
  };
  for (const Case& c : cases) {
    Options::SoundFxOption = c.option;
    Options::AccessMethod = c.method;
    Globvars::ObjectDone[2] = c.done ? 1 : 0;
    Sound::ClearEffectJournal();
    // Moves the clock on so that LastActivity can equal it only if this very call set it, in the
    // silent cases too.
    clock.Advance(1);
    form->ScanFeedback(2);
    const auto sounds = Sounds();
    EXPECT_EQ(sounds.empty() ? QString() : sounds.back(), QString(c.sound))
        << "option " << c.option << " method " << c.method << " done " << c.done;
    EXPECT_EQ(Globvars::LastActivity, clock.Now());
  }
}

TEST_F(StageServices, PromptsRepeatAfterEachIdleInterval) {
  struct Case {
    float start;
    int16_t option;
    double feedbackAt;  // a scan step at this time restarts the count; < 0 for none
    size_t prompts;
    double first;       // the first prompt comes a pump or two after this
  };
  // With an interval of 3, ten seconds hold prompts just after 3, 6 and 9. A scan step at 2 moves
  // them to just after 5 and 8, so only two fit. The last case starts 1.5 seconds before midnight
  // and must behave like the first.
  const Case cases[] = {
      {1000, 1, -1, 3, 3},
      {1000, 2, -1, 0, 0},
      {1000, 1, 2.0, 2, 5},
      {86400 - 1.5f, 1, -1, 3, 3},  // across midnight
  };
  Options::PromptInterval = 3;
  Options::AccessMethod = Options::StepScanning;
  Options::SoundFxOption = 1;
  for (const Case& c : cases) {
    clock.Set(c.start);
    Options::PromptOption = c.option;
    Sound::ClearEffectJournal();
    Globvars::LastActivity = clock.Now();
    std::vector<double> prompts;
    bool fedBack = false;
    // ElapsedBetween copes with the clock's return to zero; a plain difference would turn negative
    // after midnight.
    for (double elapsed = 0; elapsed < 10; elapsed = platform::ElapsedBetween(c.start, clock.Now())) {
      if (c.feedbackAt >= 0 && !fedBack && elapsed >= c.feedbackAt) {
        form->ScanFeedback(1);
        fedBack = true;
      }
      // PromptIfIdle is judged by the journal: a longer journal means that it prompted.
      const size_t before = Sound::EffectJournal().size();
      form->PromptIfIdle();
      if (Sound::EffectJournal().size() > before) prompts.push_back(elapsed);
      // The pump is what moves the fake clock; without it the loop would never end.
      form->Pump();
    }
    ASSERT_EQ(prompts.size(), c.prompts) << "start " << c.start;
    for (size_t i = 0; i < prompts.size(); ++i) {
      // For the first prompt the idle time is counted from the last activity: a prompt at 5.02
      // with `first` at 5 gives 3.02. Later ones are measured from the prompt before.
      const double idle = i == 0 ? prompts[0] - c.first + 3 : prompts[i] - prompts[i - 1];
      EXPECT_GT(idle, 3.0) << "prompt " << i;
      EXPECT_LT(idle, 3.03) << "prompt " << i;
    }
  }
}

TEST_F(StageServices, FanfaresTakeTurnsAndTheAnnouncerCanBeSilent) {
  Options::AnnounceOption = Options::Off;
  Options::MusicOption = Options::On;
  Globvars::BarkerFile = "barker_duck.wav";
  form->AnnounceActivity();
  // A silent announcer still pumps once, so the window is kept up to date.
  EXPECT_EQ(pumps, 1);
  EXPECT_TRUE(Sounds().empty());
  EXPECT_TRUE(Sound::MusicJournal().empty());
  // There are three fanfares, so the fourth call returns to the first.
  for (int i = 0; i < 4; ++i) form->PlayTada();
  EXPECT_EQ(Sounds(), (std::vector<QString>{"barker_tada1.wav", "barker_tada2.wav", "barker_tada3.wav",
                                            "barker_tada1.wav"}));
  EXPECT_TRUE(Sound::EffectJournal().front().blocking);

  Options::AnnounceOption = Options::On;
  Sound::ClearMusicJournal();
  form->AnnounceActivity();
  EXPECT_EQ(Sounds().back(), "barker_duck.wav");
  // The music is paused while the announcer speaks and goes on afterwards.
  EXPECT_EQ(Sound::MusicJournal(), (std::vector<QString>{"pause", "resume"}));
}

TEST_F(StageServices, TheDoneMarkOutlinesTheChoiceControl) {
  // On black, the exact yellow can come only from the drawn outline.
  WriteJpeg(folder.Path("car.jpg"), 40, 30, QColor(0, 0, 0));
  Options::AccessMethod = Options::StepScanning;
  form->ClearStage();
  PictureBox* car = form->PicRocket[1];
  car->LoadPicture(folder.Path("car.jpg"));
  car->show();
  // Loading and clearing may have pumped already; only the pumps of OutlineRocket are to count.
  pumps = 0;
  form->OutlineRocket(1);
  EXPECT_EQ(pumps, 1);
  const QColor yellow(255, 255, 0);
  EXPECT_EQ(PixelOf(car, 0, 0), yellow);
  // This corner belongs to the top side and the next one to the left side.
  EXPECT_EQ(PixelOf(car, 39, 0), yellow);
  EXPECT_EQ(PixelOf(car, 0, 29), yellow);
  EXPECT_NE(PixelOf(car, 39, 29), yellow);  // the box's far sides lie past the picture
  EXPECT_NE(PixelOf(car, 20, 15), yellow);

  car->LoadPicture(folder.Path("car.jpg"));  // a reloaded picture has no mark
  Options::AccessMethod = Options::CauseAndEffect;
  pumps = 0;
  form->OutlineRocket(1);
  // Cause and effect has no choice to mark, so nothing is drawn and no pump is spent.
  EXPECT_EQ(pumps, 0);
  EXPECT_NE(PixelOf(car, 0, 0), yellow);
}

TEST_F(StageServices, WaitSecondsEndsAcrossMidnight) {
  // The wait runs from 86399.5 to 0.5 of the next day. Waiting for the clock to reach 86400.5
  // would never end, because it wraps first.
  const float start = 86400 - 0.5f;
  clock.Set(start);
  form->WaitSeconds(1);
  EXPECT_GE(platform::ElapsedBetween(start, clock.Now()), 1.0);
  EXPECT_LT(platform::ElapsedBetween(start, clock.Now()), 1.02);
}

TEST_F(StageServices, WhatWasPlacedIsPaintedWithoutAPump) {
  WriteJpeg(folder.Path("block.jpg"), 30, 30, QColor(255, 0, 0));
  PictureBox* box = form->PicRocket[1];
  box->LoadPicture(folder.Path("block.jpg"));
  box->show();
  // Gets the painting caused by show() out of the way, so the counter sees only the move.
  QCoreApplication::processEvents();
  PaintCounter paints(box);
  box->Move(200, 201);
  form->ShowPlaced();
  EXPECT_EQ(paints.count, 1);
  EXPECT_EQ(box->pos(), QPoint(200, 201));
}

TEST_F(StageServices, WaitingOnTheRealClockLeavesTheProcessorIdle) {
  // An empty function brings the real clock back; pumps no longer move the time.
  platform::SetClockSource({});  // the real clock: the wait sleeps between events
  QElapsedTimer wall;
  wall.start();
  const double before = ProcessorSeconds();
  form->WaitSeconds(0.5);
  const double used = ProcessorSeconds() - before;
  EXPECT_GE(wall.elapsed(), 490);  // the clock's single precision rounds its readings
  EXPECT_LT(wall.elapsed(), 700);
  EXPECT_LT(used, 0.1) << "the wait kept the processor busy";
}

TEST_F(StageServices, ADrawingOnTheWindowRepaintsOnlyWhatItCovers) {
  // Paints still due for the whole window must be done before the region is recorded.
  QCoreApplication::processEvents();
  PaintedRegion region(form);
  form->DrawLine(QPointF(100, 200), QPointF(140, 260), Qt::red);
  form->DrawBox(QPointF(300, 300), QPointF(310, 305), Qt::red);
  QCoreApplication::processEvents();
  // Both end points belong to the line: 100 to 140 is 41 columns and 200 to 260 is 61 rows.
  EXPECT_TRUE(region.painted.contains(QRect(100, 200, 41, 61)));
  EXPECT_TRUE(region.painted.contains(QRect(300, 300, 11, 6)));
  EXPECT_FALSE(region.painted.contains(QPoint(0, 0)) || region.painted.contains(QPoint(1000, 700)))
      << "the whole window was repainted";
  // The middle of the line, halfway between its ends in both directions.
  EXPECT_EQ(PixelOf(form, 120, 230), QColor(Qt::red));
}
