/*
 * Runs the park's dispatching with stub activities in place of the real scenes and checks which
 * ones are visited, in what order, and what is left behind when the park closes. The stubs, the
 * options and the counters are shared globals, so the fixture resets what its tests depend on. A
 * test enables activities, sets the start, queues the scripted student's keys and clicks, and only
 * then calls RunPark, which comes back once the park has been left. The stubs' records are
 * compared afterwards.
 */
#include <gtest/gtest.h>

#include <vector>

#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/effects.h"
#include "sound/music.h"
#include "stage/form_animation.h"
#include "stage/park_activities.h"
#include "support/park_harness.h"

namespace {

// Test activities: each records its number and a press, then plays until it is asked to
// leave (or, with `pumpsEach` set, for that many pumps).
class Dispatcher : public testing::Test {
 protected:
  // Every activity begins disabled, so a test plays only what it enables. Music and announcements
  // are off unless a test turns them on.
  void SetUp() override {
    Globvars::CurrentStudent = "Robin";
    Options::MusicOption = Options::Off;
    Options::AnnounceOption = Options::Off;
    for (int k = 1; k <= 16; ++k) {
      Options::ActivityEnabled[k] = 0;
      ParkActivities()[k].setup = [this, k](FormAnimation& form) {
        visits.push_back(k);
        // A hidden hint is recorded as -1, which cannot be confused with a hint at the top edge,
        // 0.
        hintTops.push_back(form.LabelExitLink->isVisible() ? form.LabelExitLink->y() : -1);
        Globvars::CountOne(Globvars::Presses);
        form.ClearStage();
        // The loop watches ExitRequest alone. With pumpsEach at 0 there is no other limit, so a
        // test that skips or leaves must raise it or the activity plays on.
        for (int pumps = 0; Globvars::ExitRequest == 0 && (pumpsEach == 0 || pumps < pumpsEach); ++pumps) form.Pump();
      };
    }
  }

  void Enable(std::initializer_list<int> activities) {
    for (int k : activities) Options::ActivityEnabled[k] = 1;
  }

  // A visit is recorded as it begins, so Escape falls within visit number count and no further
  // activity should be entered. The script is returned so that more steps can be chained.
  ScriptedStudent& LeaveAfterVisits(size_t count) {
    return park.student.WaitUntil([this, count] { return visits.size() >= count; }).Tap(Qt::Key_Escape);
  }

  ParkHarness park;
  std::vector<int> visits;
  std::vector<int> hintTops;
  int pumpsEach = 0;
};

}  // namespace

TEST_F(Dispatcher, PlaysTheEnabledActivitiesInOrderFromTheStartOne) {
  struct Case {
    int start;
    std::vector<int> enabled;
    std::vector<int> expected;
  };
  // From start 5 with 5 and 2 enabled, the search passes 6 to 16, wraps to 1 and finds 2, then
  // climbs to 5 again. A single enabled activity follows itself.
  const Case cases[] = {{5, {5, 2}, {5, 2, 5, 2, 5}},
                        {7, {7}, {7, 7, 7}},
                        {16, {1, 16}, {16, 1, 16}},
                        {0, {1, 9}, {1, 9, 1}},    // a starting activity outside 1..16 starts at 1
                        {99, {3}, {3, 3}}};
  // The activities must end by themselves here, since no key is pressed before the last expected
  // visit.
  pumpsEach = 3;
  for (const Case& c : cases) {
    // All cases run on one fixture, so the flags and the visits of the case before have to be
    // cleared.
    for (int k = 1; k <= 16; ++k) Options::ActivityEnabled[k] = 0;
    for (int k : c.enabled) Options::ActivityEnabled[k] = 1;
    Options::StartActivity = static_cast<int16_t>(c.start);
    visits.clear();
    LeaveAfterVisits(c.expected.size());
    ASSERT_TRUE(park.RunPark());
    EXPECT_EQ(visits, c.expected) << "start " << c.start;
  }
}

TEST_F(Dispatcher, ActivitiesNotBuiltYetAreNeverPlayed) {
  Enable({3, 4});
  Options::StartActivity = 4;
  // An empty setup marks an activity as not built. Although 4 is both enabled and the start, the
  // search goes past it and wraps round to 3.
  ParkActivities()[4].setup = {};
  pumpsEach = 3;
  LeaveAfterVisits(3);
  ASSERT_TRUE(park.RunPark());
  EXPECT_EQ(visits, (std::vector<int>{3, 3, 3}));
}

// The first skip ends 3 and leads to 8, the second ends 8 and wraps to 3, where Escape leaves.
// Each visit counts one press, so the 3 in the statistics shows that skipping neither writes nor
// resets them.
TEST_F(Dispatcher, SkipKeysEndTheActivityAndTheParkGoesOn) {
  Enable({3, 8});
  Options::StartActivity = 3;
  bool statsWrittenEarly = false;
  park.student.WaitUntil([this] { return visits.size() == 1; })
      .Tap(Qt::Key_A, Qt::ShiftModifier)
      .WaitUntil([this] { return visits.size() == 2; })
      .Do([&] { statsWrittenEarly = park.folder.Exists("Robin.sta"); })
      .Tap(Qt::Key_1, Qt::KeypadModifier)
      .WaitUntil([this] { return visits.size() == 3; })
      .Tap(Qt::Key_Escape);
  ASSERT_TRUE(park.RunPark());
  EXPECT_EQ(visits, (std::vector<int>{3, 8, 3}));
  EXPECT_FALSE(statsWrittenEarly);
  EXPECT_TRUE(park.folder.Read("Robin.sta").contains("Number of Presses = 3\r\n"));
  EXPECT_EQ(Globvars::Presses, 0);
  EXPECT_EQ(Globvars::ExitRequest + Globvars::SkipActivity, 0);
}

TEST_F(Dispatcher, TheExitHintStandsAtMidHeightForPopcornAndDolphins) {
  Enable({1, 4, 6, 16});
  Options::StartActivity = 1;
  pumpsEach = 2;
  FormAnimation* form = &park.Form();
  int rightEdge = 0;
  park.student.Do([&] { rightEdge = form->LabelExitLink->geometry().right() + 1; });
  LeaveAfterVisits(4);
  ASSERT_TRUE(park.RunPark());
  ASSERT_EQ(visits, (std::vector<int>{1, 4, 6, 16}));
  // A label centred on the 768-pixel screen has its top at (768 - height) / 2, solved here for the
  // height: a top of 364 would mean 40 pixels.
  const int labelHeight = 768 - 2 * hintTops[1];
  EXPECT_EQ(hintTops[0], 0);
  EXPECT_GT(labelHeight, 20);  // two lines of text
  EXPECT_EQ(hintTops[2], hintTops[1]);
  EXPECT_EQ(hintTops[3], 0);
  EXPECT_EQ(rightEdge, 1024);
}

TEST_F(Dispatcher, LeavingHidesTheHintStopsTheSoundAndWritesTheStatistics) {
  Enable({2});
  Options::MusicOption = Options::On;
  park.folder.Write("midi_files.txt", "no_such_song\n");
  bool left = false;
  // The hint has to be checked inside the signal, while the form is still loaded; after RunPark
  // there is no form left to ask.
  QObject::connect(&park.Form(), &FormAnimation::ParkLeft, [&] {
    left = true;
    EXPECT_FALSE(LoadedFormAnimation()->LabelExitLink->isVisible());
  });
  LeaveAfterVisits(1);
  ASSERT_TRUE(park.RunPark());
  EXPECT_TRUE(left);
  EXPECT_EQ(LoadedFormAnimation(), nullptr);
  EXPECT_EQ(Sound::EffectJournal().back().name, "com_stop.wav");
  EXPECT_EQ(Sound::MusicJournal().back(), "close");
  EXPECT_TRUE(park.folder.Read("Robin.sta").contains("Number of Presses = 1\r\n"));
  EXPECT_EQ(Globvars::ExitRequest, 0);
}

TEST_F(Dispatcher, ADoubleClickOnTheHintLeavesButASingleClickDoesNothing) {
  Enable({2});
  auto hint = [] { return static_cast<QWidget*>(LoadedFormAnimation()->LabelExitLink); };
  // Both readings start at -1, so a script step that never ran fails the comparison with 0.
  int exitAfterClick = -1;
  int enterAfterPress = -1;
  park.student.WaitUntil([this] { return !visits.empty(); })
      .MouseDown(hint)
      .Do([&] { enterAfterPress = Globvars::EnterHit; })
      .MouseUp(hint)
      .WaitFor(0.1)
      .Do([&] { exitAfterClick = Globvars::ExitRequest; })
      .DoubleClick(hint);
  ASSERT_TRUE(park.RunPark());
  EXPECT_EQ(enterAfterPress, 0);
  EXPECT_EQ(exitAfterClick, 0);
  EXPECT_EQ(visits.size(), 1u);
  EXPECT_TRUE(park.folder.Exists("Robin.sta"));
}

TEST_F(Dispatcher, TheWindowManagersCloseRequestLeavesThePark) {
  Enable({2});
  // The activity has no pump limit, so only the close request can end this visit.
  park.student.WaitUntil([this] { return !visits.empty(); }).Do([] { LoadedFormAnimation()->close(); });
  ASSERT_TRUE(park.RunPark());
  EXPECT_EQ(visits.size(), 1u);
  EXPECT_TRUE(park.folder.Exists("Robin.sta"));
}

TEST_F(Dispatcher, WithNothingToPlayTheParkIsLeftAtOnce) {
  Options::StartActivity = 1;
  ASSERT_TRUE(park.RunPark());
  EXPECT_TRUE(visits.empty());
  EXPECT_EQ(Sound::EffectJournal().back().name, "com_stop.wav");
  EXPECT_TRUE(park.folder.Exists("Robin.sta"));
}

// Runs the park twice in one fixture: the leftover click must be gone at the second start, while
// the fanfare index carries on. One fanfare is played in each run, hence the 2 at the end. Visits
// are not cleared between the runs, so the list holds both.
TEST_F(Dispatcher, EachVisitStartsAfreshButKeepsTheFanfareTurn) {
  Enable({5, 6});
  Options::StartActivity = 5;
  Options::FieldChoice = 7;
  ParkActivities()[6].setup = [this](FormAnimation& form) {
    visits.push_back(6);
    form.PlayTada();
    Globvars::ClickedIndex = 2;  // a click left over when the park is left
    Globvars::ExitRequest = 1;
  };
  pumpsEach = 2;
  ASSERT_TRUE(park.RunPark());
  EXPECT_EQ(Globvars::FieldSize, 3);
  int clickedAtStart = -1;
  ParkActivities()[5].setup = [&](FormAnimation& form) {
    clickedAtStart = Globvars::ClickedIndex;
    visits.push_back(5);
    form.Pump();
  };
  ASSERT_TRUE(park.RunPark());
  EXPECT_EQ(visits, (std::vector<int>{5, 6, 5, 6}));
  EXPECT_EQ(clickedAtStart, 0);
  EXPECT_EQ(Globvars::TadaIndex, 2);
}
