/*
 * Tests the options dialog against the settings file it loads and saves, using one vector of 26
 * numbers for the file, for the controls and for the expected values. The speed demonstration and
 * the calibration run inside the click that starts them, and that click returns only when they
 * end. Whatever should happen meanwhile is therefore arranged beforehand, as a scripted student or
 * a hook, and runs from the pump observer. Time comes from a fake clock that moves only as the
 * observer tells it, so the timings are exact.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <functional>
#include <vector>

#include "menu/form_options.h"
#include "platform/message_box.h"
#include "platform/pump.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "stage/park_activities.h"
#include "support/park_harness.h"

namespace {

using Settings = std::vector<long long>;  // the 26 numbers of a settings file, in file order

// Access method, scan time, speed, field, music, sound effects, prompt, prompt interval,
// starting activity, announcer, then the sixteen activities.
Settings MakeSettings(std::initializer_list<long long> singles, std::function<long long(int)> activityOn) {
  // The ten single values take positions 0 to 9, so activity k stands at 9 + k: activity 2 is at
  // position 11.
  Settings values(singles);
  for (int activity = 1; activity <= 16; ++activity) values.push_back(activityOn(activity));
  return values;
}

QByteArray FileContent(const Settings& values) {
  QByteArray content;
  // A line holds one number between spaces and ends with CR LF, for example " 12345 \r\n".
  for (const long long value : values) content += ' ' + QByteArray::number(value) + " \r\n";
  return content;
}

Settings ParseFile(const QByteArray& content) {
  Settings values;
  for (const QByteArray& line : content.split('\n')) {
    // Skips the empty piece after the last line break; trimming also removes the carriage return
    // that the split leaves.
    if (!line.trimmed().isEmpty()) values.push_back(line.trimmed().toLongLong());
  }
  return values;
}

template <typename Array>
long long SelectedIndex(const Array& options) {
  // The groups count from 1, like the numbers in the file, so the index found can be compared
  // without conversion.
  for (int i = 1; i <= Array::LastIndex; ++i) {
    if (options[i]->isChecked()) return i;
  }
  return -1;  // none selected
}

// What the dialog's controls show, as the numbers of a settings file.
Settings Shown(const FormOptions& form) {
  // The order must be that of the settings file, or comparisons with saved values would pair the
  // wrong controls.
  Settings values = {SelectedIndex(form.OptInputDevice),  form.SliderScanTime->value(),
                     form.TextSpeed->text().toLongLong(), SelectedIndex(form.FieldOption),
                     SelectedIndex(form.OptionMusic),     SelectedIndex(form.OptionSoundFx),
                     SelectedIndex(form.OptionPrompt),    form.SliderPrompt->value(),
                     SelectedIndex(form.OptionStartSeg),  SelectedIndex(form.OptAnnounce)};
  for (int activity = 1; activity <= 16; ++activity) values.push_back(form.CheckSeg[activity]->isChecked() ? 1 : 0);
  return values;
}

// The speed block's buttons: "+" enabled, "-" disabled, and the caption of Reset Speed.
QString SpeedButtons(const FormOptions& form) {
  QString states;
  // The order of this list fixes the meaning of the six signs: test, stop, faster, slower, reset,
  // done.
  for (const QPushButton* button : {form.CmdTestSpeed, form.CmdStopTest, form.CmdSpeedFaster, form.CmdSpeedSlower,
                                    form.CmdCalibrate, form.CmdDone}) {
    states += button->isEnabled() ? '+' : '-';
  }
  return states + ' ' + form.CmdCalibrate->text();
}

// Without a demonstration only the test and Done can be pressed.
const QString Idle = "+----+ Reset Speed";
// While the picture moves, everything but a second start is enabled; Done too.
const QString Demonstrating = "-+++++ Reset Speed";
// During the calculation Reset Speed stays enabled, so a second press can arrive and must be
// ignored.
const QString Calibrating = "----+- Calculating...  Please Wait";

// The options dialog of the student "Kim" on the screen. The fake clock moves at every pump
// by `secondsPerPump` (by default 10 ms), the scripted student acts there, and so does the
// test's own `atPump`. A pump limit stops a demonstration that the script failed to stop.
class OptionsDialog : public testing::Test {
 protected:
  void SetUp() override {
    platform::SetMessagePresenter([this](const QString& text, bool) {
      messages << text;
      return true;
    });
    platform::SetPumpObserver([this] { OnPump(); });
    Globvars::CurrentStudent = "Kim";
  }

  void TearDown() override {
    // The observer captures this fixture and must be gone before it is destroyed.
    platform::SetPumpObserver({});
    // Dialogs that were already destroyed have become null in the list, and deleting null does
    // nothing.
    for (FormOptions* form : opened) delete form;
  }

  void OnPump() {
    // Past the limit the failure is reported once, but the stop flags are set at each further
    // pump, so that a loop which clears them still ends. The clock and the script then stand
    // still.
    if (++pumps > pumpLimit) {
      if (pumps == pumpLimit + 1) ADD_FAILURE() << "the demonstration was never stopped";
      Globvars::SpeedTestStop = 1;
      Globvars::CalibrationStop = 1;
      return;
    }
    // The order matters: the hook sees the new time but the dialog as it was before the student
    // acts in this pump.
    clock.Advance(secondsPerPump());
    if (atPump) atPump();
    student.OnPump();
  }

  FormOptions& Open(const Settings& saved) {
    // The file must be there before the dialog loads, because the dialog fills its controls from
    // it.
    folder.Write("Kim.lgn", FileContent(saved));
    return Open();
  }

  FormOptions& Open() {
    FormOptions& form = LoadFormOptions();
    // Remembered for TearDown, which deletes the dialog when a test ends without unloading it.
    opened.push_back(&form);
    platform::ShowFullScreen(&form);
    QCoreApplication::processEvents();
    return form;
  }

  Settings Saved() const { return ParseFile(folder.Read("Kim.lgn")); }

  static void Click(QWidget* widget) { QTest::mouseClick(widget, Qt::LeftButton); }

  // A key press straight to a widget, visible or not.
  static void Press(QWidget* widget, int key, const QString& text) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
    // sendEvent delivers at once and does not take ownership, so the event may live on the stack.
    QCoreApplication::sendEvent(widget, &press);
  }

  TestProgramFolder folder;
  FakeClock clock;
  ScriptedStudent student;
  std::function<double()> secondsPerPump = [] { return 0.01; };
  std::function<void()> atPump;
  QStringList messages;
  std::vector<QPointer<FormOptions>> opened;
  long pumps = 0;
  long pumpLimit = 5000;
};

// The starting activity 5 is odd and so among the enabled ones, which lets Done accept these
// settings unchanged.
const Settings Usual = MakeSettings({3, 4, 12345, 2, 2, 3, 2, 6, 5, 2}, [](int activity) { return activity % 2; });

}  // namespace

TEST_F(OptionsDialog, ShowsTheSettingsFileAndDoneSavesEveryControl) {
  // Both values contradict the file, which has method 3 and activity 2 off. A dialog filled from
  // memory would fail the comparison.
  Options::AccessMethod = 1;  // what memory holds does not count: the file does
  Options::ActivityEnabled[2] = 1;
  FormOptions& form = Open(Usual);
  EXPECT_EQ(Shown(form), Usual);
  EXPECT_EQ(SpeedButtons(form), Idle);

  for (QWidget* control : std::initializer_list<QWidget*>{
           form.OptInputDevice[4], form.FieldOption[3], form.OptionMusic[1], form.OptionSoundFx[1],
           form.OptionPrompt[1], form.OptionStartSeg[16], form.OptAnnounce[1]}) {
    Click(control);
  }
  // A click inverts each box, so the even activities are now on. That includes 16, the new
  // starting activity, without which Done would refuse.
  for (int activity = 1; activity <= 16; ++activity) Click(form.CheckSeg[activity]);
  // End and Home move the sliders to their limits, 10 for the scan time and 1 for the prompt
  // interval.
  QTest::keyClick(form.SliderScanTime, Qt::Key_End);
  QTest::keyClick(form.SliderPrompt, Qt::Key_Home);
  // Any value but 0 will do here; it lets the reset by Done be seen.
  Globvars::ClickedIndex = 2;
  QSignalSpy backToMenu(&form, &FormOptions::BackToMainMenu);
  Click(form.CmdDone);

  const Settings changed =
      MakeSettings({4, 10, 12345, 3, 1, 1, 1, 1, 16, 1}, [](int activity) { return 1 - activity % 2; });
  EXPECT_EQ(Saved(), changed);
  EXPECT_EQ(Options::StartActivity, 16);
  EXPECT_EQ(Globvars::ClickedIndex, 0);
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(backToMenu.count(), 1);
  EXPECT_EQ(LoadedFormOptions(), nullptr);
  // The dialog is no longer the loaded one, but the object still exists until its deferred
  // deletion is delivered below, so the reference is valid here.
  EXPECT_FALSE(form.isVisible());
  QPointer<FormOptions> unloaded = &form;
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(unloaded.isNull());

  // Memory is changed again, so the reopened dialog can show 10 only by reading the saved file.
  Options::ScanTime = 2;
  EXPECT_EQ(Shown(Open()), changed);
}

TEST_F(OptionsDialog, DamagedValuesSelectNoButtonAndAreKept) {
  // Values outside their groups select no button, sliders show the nearer end, the speed
  // stands within 0..999999999; an activity is on only with 1.
  const Settings damaged =
      MakeSettings({0, 15, -7, 5, 0, 9, 3, -3, 4, 0}, [](int activity) { return activity == 3 ? 2 : 1; });
  FormOptions& form = Open(damaged);
  // Here -1 stands for a group without a selected button. The scan time 15 becomes 10, the speed
  // -7 becomes 0 and the prompt interval -3 becomes 1, while activity 3 with its value 2 counts as
  // off.
  EXPECT_EQ(Shown(form),
            MakeSettings({-1, 10, 0, -1, -1, -1, -1, 1, 4, -1}, [](int activity) { return activity != 3; }));
  Click(form.CmdDone);
  EXPECT_TRUE(messages.isEmpty());
  // Groups without a selection save the number they were loaded with, such as 5 for the field and
  // 9 for the sound effects. The sliders and the speed save what they show.
  EXPECT_EQ(Saved(), MakeSettings({0, 10, 0, 5, 0, 9, 3, 1, 4, 0}, [](int activity) { return activity != 3; }));
}

TEST_F(OptionsDialog, DoneRefusesWhenNoStartingActivityIsSelected) {
  const QString unchecked = "Error:  The activity corresponding to the starting activity is unchecked";
  const struct {
    const char* what;
    QByteArray file;
  } cases[] = {
      // A refused load leaves every setting 0: no activity on, none starting.
      {"a settings file that cannot be loaded", "damaged"},
      {"a starting activity that does not exist", FileContent(MakeSettings({2, 3, 100, 3, 1, 2, 1, 5, 17, 1},
                                                                           [](int) { return 1; }))},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    folder.Write("Kim.lgn", c.file);
    messages.clear();
    CapturedStderr errors;
    FormOptions& form = Open();
    QSignalSpy backToMenu(&form, &FormOptions::BackToMainMenu);
    ASSERT_EQ(SelectedIndex(form.OptionStartSeg), -1);
    // An enabled activity is not enough: Done also needs a starting activity, and none is
    // selected.
    form.CheckSeg[2]->setChecked(true);
    Click(form.CmdDone);
    EXPECT_EQ(messages, QStringList{unchecked});
    // A refused Done must not touch the file, not even one that could not be loaded.
    EXPECT_EQ(folder.Read("Kim.lgn"), c.file);
    EXPECT_EQ(backToMenu.count(), 0);

    // Activity 2 is now both enabled and the start, so the same dialog can be saved.
    Click(form.OptionStartSeg[2]);
    Click(form.CmdDone);
    EXPECT_EQ(Saved()[8], 2);
    EXPECT_EQ(Saved()[11], 1);
    EXPECT_EQ(backToMenu.count(), 1);
  }
}

TEST_F(OptionsDialog, DoneRefusesAnUncheckedStartingActivity) {
  FormOptions& form = Open(MakeSettings({2, 3, 100, 3, 1, 2, 1, 5, 7, 1}, [](int) { return 1; }));
  const QByteArray before = folder.Read("Kim.lgn");
  QSignalSpy backToMenu(&form, &FormOptions::BackToMainMenu);
  // All sixteen were on, so these clicks turn off all of them, the starting activity 7 included.
  for (int activity = 1; activity <= 16; ++activity) Click(form.CheckSeg[activity]);
  Click(form.CmdDone);
  EXPECT_EQ(messages, QStringList{"Error:  The activity corresponding to the starting activity is unchecked"});
  EXPECT_EQ(folder.Read("Kim.lgn"), before);
  // After the refusal the same dialog is still loaded, and the user can correct the choice in it.
  EXPECT_EQ(LoadedFormOptions(), &form);
  EXPECT_FALSE(form.close());  // nor does the window manager's close end the dialog
  EXPECT_TRUE(form.isVisible());
  EXPECT_EQ(backToMenu.count(), 0);

  // One box is enough, provided that it is the starting activity's.
  Click(form.CheckSeg[7]);
  Click(form.CmdDone);
  EXPECT_EQ(Saved(), MakeSettings({2, 3, 100, 3, 1, 2, 1, 5, 7, 1}, [](int activity) { return activity == 7; }));
  EXPECT_EQ(backToMenu.count(), 1);
}

TEST_F(OptionsDialog, TheSixteenRowsStandOneBelowTheOther) {
  FormOptions& form = Open(Usual);
  // The 688 x 558 pixel frame is centred on the 1024 x 768 screen.
  EXPECT_EQ(form.FrameAllOptions->geometry(), QRect(168, 105, 688, 558));
  const QRect label1 = form.LabelSeg[1]->geometry();
  EXPECT_EQ(label1, QRect(101, 50, 113, 21));
  for (int row = 1; row <= 16; ++row) {
    SCOPED_TRACE(row);
    EXPECT_EQ(form.LabelSeg[row]->text(), ParkActivities()[row].name);
    // Rows are 21 pixels apart: row 16 starts at 50 + 21 x 15 = 365.
    EXPECT_EQ(form.LabelSeg[row]->geometry(), label1.translated(0, 21 * (row - 1)));
    EXPECT_EQ(form.LabelSeg[row]->palette().color(QPalette::Window), QColor(128, 0, 128));
    // The button and the check box of row 1 are left out of the position checks below.
    if (row == 1) continue;
    EXPECT_EQ(form.OptionStartSeg[row]->geometry(), QRect(17, form.LabelSeg[row]->y(), 16, 16));
    EXPECT_EQ(form.CheckSeg[row]->geometry(), QRect(64, form.LabelSeg[row]->y(), 13, 13));
  }
  // The last label ends at pixel 385 and must still fit into its frame.
  EXPECT_LE(form.LabelSeg[16]->geometry().bottom(), form.FrameSegments->height());
}

TEST_F(OptionsDialog, FasterAndSlowerStepByTheSpeedsDecade) {
  FormOptions& form = Open(Usual);
  Globvars::SpeedTestRunning = 1;  // as inside a running demonstration
  struct Case {
    const char* from;
    bool faster;
    const char* to;
  };
  // The step is the largest power of ten that fits into the speed: 99 slows by 10 to 109, 100 by
  // 100 to 200. Going faster from an exact power of ten uses the next smaller step, so 100 becomes
  // 90 and not 0. At the ends, 900000000 + 100000000 is cut to 999999999, and 0 stays 0 with a
  // message.
  const Case cases[] = {
      {"0", true, "0"},
      {"1", true, "0"},
      {"10", true, "9"},
      {"11", true, "1"},
      {"100", true, "90"},
      {"1000000", true, "900000"},
      {"20", true, "10"},
      {"999999999", true, "899999999"},
      {"0", false, "1"},
      {"9", false, "10"},
      {"10", false, "20"},
      {"90", false, "100"},
      {"99", false, "109"},
      {"100", false, "200"},
      {"900000000", false, "999999999"},
      {"999999999", false, "999999999"},
  };
  for (const Case& step : cases) {
    SCOPED_TRACE(std::string(step.from) + (step.faster ? " faster" : " slower"));
    form.TextSpeed->setText(step.from);
    messages.clear();
    // The handlers are called directly, since the buttons are disabled while no real demonstration
    // runs.
    step.faster ? form.CmdSpeedFaster_Click() : form.CmdSpeedSlower_Click();
    EXPECT_EQ(form.TextSpeed->text(), step.to);
    EXPECT_EQ(messages, QString(step.from) == "0" && step.faster ? QStringList{"Can't go any faster"} : QStringList{});
  }
}

TEST_F(OptionsDialog, TheDemonstrationSweepsTheStripUntilStopped) {
  FormOptions& form = Open(Usual);
  form.TextSpeed->setText("0");
  std::vector<float> lefts;
  QString buttonsWhileRunning;
  atPump = [&] {
    lefts.push_back(form.PicSpeed->Left());
    buttonsWhileRunning = SpeedButtons(form);
  };
  // The click comes from inside the demonstration, after the hook has stored the 200th position;
  // nothing after the start below could stop it.
  student.WaitUntil([&] { return lefts.size() >= 200; }).Click([&] { return form.CmdStopTest; });
  Click(form.CmdTestSpeed);

  // Each sweep goes from 25 until the picture's right edge reaches the strip's (204 pixels).
  EXPECT_EQ(form.PicSpeed->Width(), 27);
  ASSERT_GE(lefts.size(), 200u);
  // The first pump sees 26, because the picture steps before it pumps. Position 177 is the last,
  // with 177 + 27 = 204, so a sweep has 152 positions and sample 152 is 26 again.
  for (size_t i = 0; i < 200; ++i) ASSERT_EQ(lefts[i], 26 + static_cast<float>(i % 152)) << i;
  EXPECT_EQ(buttonsWhileRunning, Demonstrating);
  EXPECT_EQ(SpeedButtons(form), Idle);
  EXPECT_EQ(form.PicSpeed->Left(), 25);
  EXPECT_EQ(Globvars::SpeedTestRunning, 0);

  // A second run must start over from 25 and not from where the first one stopped; the script
  // stops it at once.
  lefts.clear();
  student.Click([&] { return form.CmdStopTest; });
  Click(form.CmdTestSpeed);
  EXPECT_EQ(lefts.front(), 26);
  EXPECT_EQ(form.PicSpeed->Left(), 25);
}

TEST_F(OptionsDialog, DoneDuringTheDemonstrationStopsItAndSavesTheSpeedShown) {
  FormOptions& form = Open(Usual);
  QPointer<FormOptions> dialog = &form;
  QSignalSpy backToMenu(&form, &FormOptions::BackToMainMenu);
  // The waits let the picture move before and after the two presses, so all the clicks fall inside
  // the running demonstration.
  student.WaitFor(0.05)
      .Click([&] { return form.CmdSpeedSlower; })
      .Click([&] { return form.CmdSpeedSlower; })
      .WaitFor(0.05)
      .Click([&] { return form.CmdDone; });
  // The dialog is unloaded inside its own demonstration, which must still run to its end.
  Click(form.CmdTestSpeed);
  EXPECT_EQ(Globvars::SpeedTestRunning, 0);
  EXPECT_EQ(Saved()[2], 32345);  // 12345, then 22345, then 32345
  EXPECT_EQ(backToMenu.count(), 1);
  EXPECT_EQ(LoadedFormOptions(), nullptr);
  // Unloaded is not yet destroyed: the demonstration was still using the object when Done was
  // pressed, so deletion must wait for the event loop.
  ASSERT_FALSE(dialog.isNull());
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(dialog.isNull());
}

TEST_F(OptionsDialog, CalibrationRaisesTheSpeedUntil200StepsTakeAQuarterSecond) {
  // The speeds tried rise by 100 up to 2000, by 1000 up to 100000 and by 10000 from there.
  std::vector<long long> upTo2000;
  for (long long delay = 0; delay <= 2000; delay += 100) upTo2000.push_back(delay);
  std::vector<long long> upTo130000 = upTo2000;
  for (long long delay = 3000; delay <= 100000; delay += 1000) upTo130000.push_back(delay);
  for (long long delay = 110000; delay <= 130000; delay += 10000) upTo130000.push_back(delay);
  struct Case {
    const char* machine;
    std::function<double(long long)> secondsPerPass;
    std::vector<long long> tried;
  };
  // On the fast machine 120000 takes 0.24 seconds, still too short, and 130000 takes 0.26, so the
  // search ends there. The slow machine needs exactly 0.25 at speed 0, which already counts as
  // enough.
  const Case cases[] = {
      // 200 steps take 2 microseconds per busy-wait pass: a quarter second at 125000.
      {"fast", [](long long delay) { return delay * 2e-6; }, upTo130000},
      {"slow", [](long long) { return 0.25; }, {0}},
  };
  for (const Case& machine : cases) {
    SCOPED_TRACE(machine.machine);
    FormOptions& form = Open(Usual);
    // The one pump inside a timed pass comes after its 200 steps: the clock moves by what
    // the pass took at the speed it tried.
    secondsPerPump = [&] { return machine.secondsPerPass(form.TextSpeed->text().toLongLong()); };
    std::vector<long long> tried;
    QString buttonsWhileCalibrating;
    QString buttonsAfter;
    atPump = [&] {
      // Any other caption means that the calibration is running. Pumps of the plain demonstration
      // are not recorded.
      if (form.CmdCalibrate->text() != "Reset Speed") {
        buttonsWhileCalibrating = SpeedButtons(form);
        const long long delay = form.TextSpeed->text().toLongLong();
        // Several pumps can see the same speed, so a value is stored only when it changes.
        if (tried.empty() || tried.back() != delay) tried.push_back(delay);
        // Pressing Reset Speed again while it calculates changes nothing.
        if (tried.size() == 3) QTest::mouseClick(form.CmdCalibrate, Qt::LeftButton);
      }
    };
    // The calibration is started from within a running demonstration, which goes on afterwards.
    // The script therefore records the buttons once the caption is back and then presses Stop to
    // end the outer click.
    student.WaitFor(0.02)
        .Click([&] { return form.CmdCalibrate; })
        .WaitUntil([&] { return !tried.empty() && form.CmdCalibrate->text() == "Reset Speed"; })
        .Do([&] { buttonsAfter = SpeedButtons(form); })
        .Click([&] { return form.CmdStopTest; });
    Click(form.CmdTestSpeed);

    EXPECT_EQ(tried, machine.tried);
    EXPECT_EQ(form.TextSpeed->text().toLongLong(), machine.tried.back());
    EXPECT_EQ(buttonsWhileCalibrating, Calibrating);
    EXPECT_EQ(buttonsAfter, Demonstrating);
    EXPECT_EQ(form.PicSpeed->Left(), 25);
    EXPECT_TRUE(student.Finished());
    // The hook refers to variables of this loop pass and must not be called after they are gone.
    atPump = nullptr;
    // Deleted here so that the next machine starts with a fresh dialog; the list of opened dialogs
    // notices it.
    delete &form;
  }
}

TEST_F(OptionsDialog, TheSpeedBoxTakesDigitsOnlyAndAnEmptyBoxEndsTheDemonstration) {
  FormOptions& form = Open(Usual);
  form.TextSpeed->clear();
  form.PicSpeed->SetLeft(90);
  // The letter, the space and the minus sign are dropped, and the digits 4, 2 and 7 remain. A key
  // press also sends the picture back to its start.
  for (const QChar key : QString("4x2 -7")) Press(form.TextSpeed, key.unicode(), key);
  EXPECT_EQ(form.TextSpeed->text(), "427");
  EXPECT_EQ(form.PicSpeed->Left(), 25);
  EXPECT_EQ(Globvars::SpeedTestStop, 1);  // the first key came to an empty box
  Press(form.TextSpeed, Qt::Key_Backspace, "\b");
  EXPECT_EQ(form.TextSpeed->text(), "42");

  // The empty text and the ten digits are refused, the nine digits are accepted, hence two
  // messages.
  for (const char* text : {"", "1234567890", "123456789"}) {
    form.TextSpeed->setText(text);
    form.TextSpeed_LostFocus();
  }
  EXPECT_EQ(messages, QStringList(2, "The Animation Speed must be a number between 0 and 999999999"));

  // An emptied box ends a running demonstration at its next step, where its picture stands.
  form.TextSpeed->setText("42");
  // The box is emptied during the tenth pump. The count must stay at 10, so no further step may
  // pump, and the picture stays at 25 + 10 = 35 and is not put back.
  atPump = [&] {
    if (pumps == 10) form.TextSpeed->clear();
  };
  Click(form.CmdTestSpeed);
  EXPECT_EQ(pumps, 10);
  EXPECT_EQ(form.PicSpeed->Left(), 35);
  EXPECT_EQ(Globvars::SpeedTestRunning, 0);
}
