#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <chrono>
#include <thread>
#include <vector>

#include <signal.h>
#include <unistd.h>

#include "menu/form_main.h"
#include "menu/form_options.h"
#include "platform/files.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "sound/effects.h"
#include "stage/form_animation.h"
#include "support/park_harness.h"

// The whole program as a teacher and a student use it: start at the main menu, add a student,
// set the options, enter the park, play its first activity (the Water Gun and Clown: the new
// student has the shipped settings, which start there), leave with Esc, and find the
// statistics and the menu again.
TEST(WholeProgram, FromTheMenuThroughThePark) {
  ParkHarness park;
  ShowMainMenu();
  QCoreApplication::processEvents();
  FormMain* menu = LoadedFormMain();
  ASSERT_NE(menu, nullptr);

  menu->TextAddLogon->setText("Zed");
  QTest::mouseClick(menu->CmdButAddLogon, Qt::LeftButton);
  ASSERT_EQ(Globvars::CurrentStudent, "Zed");

  QTest::mouseClick(menu->ImageOptions, Qt::LeftButton);
  QCoreApplication::processEvents();
  FormOptions* options = LoadedFormOptions();
  ASSERT_TRUE(options != nullptr && options->isVisible());
  QTest::mouseClick(options->OptInputDevice[1], Qt::LeftButton);  // step scanning
  QTest::mouseClick(options->FieldOption[2], Qt::LeftButton);     // two objects
  QTest::mouseClick(options->OptionMusic[2], Qt::LeftButton);     // no music
  QTest::mouseClick(options->CmdDone, Qt::LeftButton);
  QCoreApplication::processEvents();
  menu = LoadedFormMain();
  ASSERT_TRUE(menu != nullptr && menu->isVisible());
  EXPECT_EQ(menu->LabCurrentStudent->text(), "Zed");

  // Two visits: the student soaks both clowns, leaves, comes back and leaves at once.
  park.student.WaitFor(0.3)
      .Tap(Qt::Key_Return)
      .WaitUntil([] { return Globvars::ActivatedCount == 1; })
      .WaitFor(0.2)
      .Tap(Qt::Key_Space)
      .Tap(Qt::Key_Return)
      .WaitUntil([] { return Globvars::ActivatedCount == 2; })
      .WaitUntil([] { return Globvars::ActivatedCount == 0; })  // the next activity begins
      .Tap(Qt::Key_Escape)
      .WaitFor(0.3)
      .Tap(Qt::Key_Escape);
  for (int visit = 1; visit <= 2; ++visit) {
    SCOPED_TRACE(visit);
    QTest::mouseClick(menu->ImageEnter, Qt::LeftButton);
    EXPECT_TRUE(menu->ImageEnter->PicturePath().endsWith("zemi_loading.jpg"));
    EXPECT_FALSE(menu->isEnabled());
    QCoreApplication::processEvents();  // the park runs here, until the student leaves
    QCoreApplication::processEvents();  // the menu's activation
    EXPECT_TRUE(LoadedFormAnimation() == nullptr || !LoadedFormAnimation()->isVisible());
    ASSERT_EQ(LoadedFormMain(), menu);
    EXPECT_TRUE(menu->isEnabled());
    EXPECT_TRUE(menu->ImageEnter->PicturePath().endsWith("zemi_enter.jpg"));
  }
  EXPECT_TRUE(park.student.Finished());
  int splashes = 0;
  for (const auto& record : Sound::EffectJournal()) splashes += record.name == "zemi_splash.wav";
  EXPECT_EQ(splashes, 1);
  const QString stats = park.folder.Read("Zed.sta");
  EXPECT_TRUE(stats.contains("Access Method: Step Scanning\r\n")) << stats.toStdString();
  EXPECT_TRUE(stats.contains("Field of Choices: 2\r\n"));
  EXPECT_TRUE(stats.contains("Number of Presses = 2\r\n"));
  EXPECT_TRUE(stats.contains("Number of Incorrect Presses = 0\r\n"));
  EXPECT_EQ(stats.count("Field of Choices"), 2);  // one block per visit
  EXPECT_TRUE(stats.startsWith(QString(49, '=') + "\r\n"));
  EXPECT_TRUE(stats.contains("Number of Presses = 0\r\n"));  // the second visit, newest first
}

// A logout (SIGTERM, then SIGHUP at once), a shutdown (SIGTERM), Ctrl+C (SIGINT) or a closed
// terminal (SIGHUP) during a visit leaves the park as Esc does, so the visit's statistics are
// written, and then the program ends; so it does during an animation at the slowest speed,
// whose delays would otherwise outlast a shutdown's grace period.
TEST(WholeProgramDeathTest, ATerminationSignalLeavesTheParkAndEndsTheProgram) {
  struct Case {
    const char* student;
    std::vector<int> sent;
    bool duringSlowAnimation;
  };
  const Case cases[] = {{"Term", {SIGTERM}, false}, {"Int", {SIGINT}, false},       {"Hup", {SIGHUP}, false},
                        {"Logout", {SIGTERM, SIGHUP}, false}, {"Slow", {SIGTERM}, true}};
  ParkHarness park;
  // The program ends in a child process, which runs this test again from its start: it plays
  // in the folder of the first run, which reads the statistics once the child has ended.
  const char* const folderVariable = "PARK_TERMINATION_TEST_FOLDER";
  if (!qEnvironmentVariableIsSet(folderVariable)) qputenv(folderVariable, park.folder.Path("").toUtf8());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.student);
    const auto sendSignals = [&c] {
      for (const int number : c.sent) kill(getpid(), number);
    };
    EXPECT_EXIT(
        {
          platform::SetProgramFolder(qEnvironmentVariable(folderVariable));
          Globvars::CurrentStudent = c.student;
          Options::AccessMethod = Options::StepScanning;
          Options::FieldChoice = 1;
          Options::MusicOption = Options::Off;
          Options::StartActivity = 16;
          Options::ActivityEnabled[16] = 1;
          EndOnTerminationRequest();
          park.student.WaitUntil([] { return Globvars::ActivatedCount == 0 && Globvars::ScanPos == 1; })
              .WaitFor(0.5);
          if (c.duringSlowAnimation) {
            // Each step of the car now waits seconds; the signals come from outside, while
            // the animation counts its delay and pumps nothing.
            Options::AnimationSpeed = 2147483647;
            park.student.Tap(Qt::Key_Return).Do([sendSignals] {
              std::thread([sendSignals] {
                std::this_thread::sleep_for(std::chrono::milliseconds(500));
                sendSignals();
              }).detach();
            });
          } else {
            park.student.Do(sendSignals);
          }
          park.RunPark();
          std::_Exit(3);  // the park was left but the program did not end
        },
        testing::ExitedWithCode(0), "");
    const QString stats = park.folder.Read(QString(c.student) + ".sta");
    EXPECT_TRUE(stats.contains(c.duringSlowAnimation ? "Number of Presses = 1\r\n" : "Number of Presses = 0\r\n"))
        << stats.toStdString();
  }
}
