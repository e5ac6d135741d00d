/*
 * Drives the menu window with synthetic clicks and keys, then checks what shows on the screen, in
 * the settings globals and in a folder of student files. The fixture loads and activates a fresh
 * menu for each of its tests, and the messages go to a presenter that records them and gives a
 * ready answer, so no dialog waits for a person. Tests often change Options in memory first and
 * then add or select a student, because the values that come back tell whether they came from
 * memory or from a file. The name rules are checked apart, without a window.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QTest>
#include <algorithm>
#include <iterator>

#include "menu/form_main.h"
#include "menu/form_options.h"
#include "platform/message_box.h"
#include "settings/globvars.h"
#include "platform/picture_box.h"
#include "settings/options.h"
#include "settings/settings_file.h"
#include "sound/effects.h"
#include "stage/form_animation.h"
#include "support/park_harness.h"

namespace {

// Records the files the menu hands to the desktop's viewers.
class ViewerRecorder : public QObject {
  Q_OBJECT

 public:
  // The handler is registered for the whole process and Qt calls it by the slot's name, so "Open"
  // must stay a public slot that takes a QUrl.
  ViewerRecorder() { QDesktopServices::setUrlHandler("file", this, "Open"); }
  // Without this Qt would go on holding a pointer to a recorder that is gone.
  ~ViewerRecorder() override { QDesktopServices::unsetUrlHandler("file"); }
  QStringList opened;

 public slots:
  // The URL is turned back into a plain path, so names with spaces or quotes compare without any
  // escaping.
  void Open(const QUrl& url) { opened << url.toLocalFile(); }
};

// The main menu on the screen, activated, with the messages it shows recorded and answered.
class MainMenu : public testing::Test {
 protected:
  // The presenter goes in before the menu is loaded, so a message shown during loading is recorded
  // as well.
  void SetUp() override {
    platform::SetMessagePresenter([this](const QString& text, bool) {
      messages << text;
      // The answer is read when the message appears, so a test can change it between two clicks.
      return answer;
    });
    menu = &LoadFormMain();
    menu->ShowMenu();
    // Runs the events that showing the window has queued, so the tests start with the activation
    // already handled.
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // The tests expect the menu's first activation to have loaded the other two forms as well, so
    // they go here too; deleting a null pointer does nothing.
    delete LoadedFormOptions();
    delete LoadedFormAnimation();
    delete LoadedFormMain();
  }

  // Goes through the entry field and its button, so the name check runs too. It checks no outcome,
  // which lets tests use it for names that are refused.
  void AddStudent(const QString& name) {
    menu->TextAddLogon->setText(name);
    QTest::mouseClick(menu->CmdButAddLogon, Qt::LeftButton);
  }

  // A failed ASSERT leaves only this helper, not the calling test. The click goes to the viewport
  // because visualItemRect gives viewport coordinates.
  void Select(const QString& name) {
    const auto items = menu->ListLogon->findItems(name, Qt::MatchExactly);
    ASSERT_FALSE(items.isEmpty()) << name.toStdString();
    const QRect place = menu->ListLogon->visualItemRect(items.first());
    QTest::mouseClick(menu->ListLogon->viewport(), Qt::LeftButton, {}, place.center());
  }

  // Keeps the order of the list, so comparing the result checks the sorting too.
  QStringList Roster() const {
    QStringList names;
    for (int row = 0; row < menu->ListLogon->count(); ++row) names << menu->ListLogon->item(row)->text();
    return names;
  }

  int SplashCount() const {
    int count = 0;
    for (const auto& record : Sound::EffectJournal()) count += record.name == "zemi_splash.wav";
    return count;
  }

  ParkFolder folder;
  FormMain* menu = nullptr;
  QStringList messages;
  bool answer = true;
};

}  // namespace

// The expected place of the frame follows from centring: (1024 - 668) / 2 = 178, and (768 - 581) /
// 2 = 93.5, which is rounded to 94.
TEST_F(MainMenu, TheFirstActivationMakesDefaultCurrentAndPlaysTheSplashOnce) {
  EXPECT_EQ(Globvars::CurrentStudent, "default");
  EXPECT_EQ(menu->LabCurrentStudent->text(), "default");
  ASSERT_NE(menu->ListLogon->currentItem(), nullptr);
  EXPECT_EQ(menu->ListLogon->currentItem()->text(), "default");
  // the shipped settings of "default": its third line is the speed
  EXPECT_EQ(Options::AnimationSpeed, folder.Read("default.lgn").split('\n')[2].trimmed().toInt());
  EXPECT_TRUE(menu->ImageEnter->PicturePath().endsWith("zemi_enter.jpg"));
  EXPECT_NE(LoadedFormAnimation(), nullptr);
  EXPECT_NE(LoadedFormOptions(), nullptr);
  EXPECT_EQ(Globvars::CosTable[0], 1.0);
  EXPECT_EQ(SplashCount(), 1);
  // The menu frame (668 x 581 pixels) is centred on the 1024 x 768 screen.
  EXPECT_EQ(menu->FrameMain->geometry(), QRect(178, 94, 668, 581));
  // every picture of the menu, those built into the program too, is shown
  for (const PictureBox* picture : menu->findChildren<PictureBox*>()) {
    EXPECT_TRUE(picture->HasPicture()) << picture->PicturePath().toStdString();
  }

  // Showing the menu again must not add a second splash to the journal.
  menu->ShowMenu();
  QCoreApplication::processEvents();
  EXPECT_EQ(SplashCount(), 1);
}

// The order shows where two rules apply: three spaces also start with a space, yet they count as
// no entry. An empty result means the name is accepted, as with two spaces in the middle or 300
// letters.
TEST(StudentNames, AreCheckedInOrder) {
  const std::pair<QString, QString> cases[] = {
      {"", "An entry is required"},
      {"   ", "An entry is required"},
      {" Ann", "A valid entry cannot start with a space"},
      {"Ann ", "A valid entry cannot end with a space"},
      {"Ann-Marie", "A valid entry can only contain letters, numbers, spaces, single quotes or underscores"},
      {QString::fromUtf8("Zoë"), "A valid entry can only contain letters, numbers, spaces, single quotes or underscores"},
      {"Ann\tB", "A valid entry can only contain letters, numbers, spaces, single quotes or underscores"},
      {"../x", "A valid entry can only contain letters, numbers, spaces, single quotes or underscores"},
      {"O'Neil", ""},
      {"Ann  Lee", ""},
      {"sam_2", ""},
      {"Q", ""},
      {QString(300, 'a'), ""},
  };
  for (const auto& [name, message] : cases) EXPECT_EQ(ValidateStudentName(name), message) << name.toStdString();
}

TEST_F(MainMenu, AddingAStudentCopiesTheSettingsInMemory) {
  // This speed is set only in memory, so finding it in the new file shows that the file was not
  // copied from the one of "default".
  Options::AnimationSpeed = 1234;
  AddStudent("Ann O'Neil");
  EXPECT_TRUE(messages.isEmpty());
  EXPECT_EQ(Globvars::CurrentStudent, "Ann O'Neil");
  EXPECT_EQ(menu->LabCurrentStudent->text(), "Ann O'Neil");
  EXPECT_EQ(menu->ListLogon->currentItem()->text(), "Ann O'Neil");
  EXPECT_EQ(Roster(), (QStringList{"Ann O'Neil", "default"}));
  EXPECT_TRUE(folder.Read("Ann O'Neil.lgn").contains(" 1234 \r\n"));

  // One name is taken and one is malformed; each gives its own message and the roster stays at
  // two.
  AddStudent("Ann O'Neil");
  AddStudent(" Bo");
  EXPECT_EQ(messages, (QStringList{"A student by this name exists already, please enter a new name",
                                   "A valid entry cannot start with a space"}));
  EXPECT_EQ(Roster().size(), 2);
}

TEST_F(MainMenu, AStudentWhoseSettingsCannotBeWrittenIsNotAdded) {
  Select("default");
  CapturedStderr errors;
  {
    // Writes fail only inside this block, so the checks below run with writing restored.
    FailingWrites diskFull;
    AddStudent("Cai");
  }
  EXPECT_EQ(Globvars::CurrentStudent, "default");
  EXPECT_FALSE(folder.Exists("Cai.lgn"));
  EXPECT_TRUE(errors.Text().contains("Cai.lgn"));
}

TEST_F(MainMenu, SelectingAStudentLoadsTheirSettings) {
  Options::ScanTime = 7;
  AddStudent("Dee");
  // The 2 is in memory only. Selecting "default" must bring 3 from its file, and the 7 that
  // returns with "Dee" shows that switching did not save the 2 there.
  Options::ScanTime = 2;
  Select("default");
  EXPECT_EQ(Globvars::CurrentStudent, "default");
  EXPECT_EQ(Options::ScanTime, 3);
  Select("Dee");
  EXPECT_EQ(menu->LabCurrentStudent->text(), "Dee");
  EXPECT_EQ(Options::ScanTime, 7);
}

TEST_F(MainMenu, TheArrowKeysChooseAStudentToo) {
  Options::ScanTime = 6;
  AddStudent("Hal");
  Select("default");
  menu->ListLogon->setFocus();
  // The roster sorts without regard to case, so "Hal" comes right after "default" and one Down
  // reaches it.
  QTest::keyClick(menu->ListLogon, Qt::Key_Down);
  EXPECT_EQ(Globvars::CurrentStudent, "Hal");
  EXPECT_EQ(menu->LabCurrentStudent->text(), "Hal");
  EXPECT_EQ(Options::ScanTime, 6);
}

TEST_F(MainMenu, RemovingAStudentDeletesTheirFilesAndMakesDefaultCurrent) {
  Options::ScanTime = 9;
  AddStudent("Eve");
  folder.Write("Eve.sta", "history");
  folder.Write("Eve.tmp", "copy");
  // The first click is answered with no and must leave the file; the second, answered with yes,
  // removes all three files.
  answer = false;
  Select("Eve");
  QTest::mouseClick(menu->CmdDeleteLogon, Qt::LeftButton);
  EXPECT_TRUE(folder.Exists("Eve.lgn"));  // cancelled
  answer = true;
  QTest::mouseClick(menu->CmdDeleteLogon, Qt::LeftButton);
  EXPECT_EQ(messages, (QStringList{"Are you sure you want to delete the student: Eve",
                                   "Are you sure you want to delete the student: Eve"}));
  for (const char* file : {"Eve.lgn", "Eve.sta", "Eve.tmp"}) EXPECT_FALSE(folder.Exists(file)) << file;
  EXPECT_EQ(Roster(), QStringList{"default"});
  EXPECT_EQ(Globvars::CurrentStudent, "default");
  EXPECT_EQ(menu->LabCurrentStudent->text(), "default");
  EXPECT_EQ(Options::ScanTime, 3);  // the settings of "default", not the removed student's
}

// "default" is refused without a question. With nothing selected the question carries an empty
// name, and even the answer yes leaves the roster as it was.
TEST_F(MainMenu, DefaultCannotBeRemovedAndNoSelectionRemovesNobody) {
  AddStudent("Fay");
  Select("default");
  QTest::mouseClick(menu->CmdDeleteLogon, Qt::LeftButton);
  menu->ListLogon->clearSelection();
  QTest::mouseClick(menu->CmdDeleteLogon, Qt::LeftButton);
  EXPECT_EQ(messages, (QStringList{"'default' is the default student, 'default' cannot be deleted",
                                   "Are you sure you want to delete the student: "}));
  EXPECT_EQ(Roster(), (QStringList{"default", "Fay"}));
  EXPECT_EQ(Globvars::CurrentStudent, "default");
}

// The same button meets three states in turn: the default student, a student without a history
// file, and one with it. Only the last opens the viewer; the guide is the second file opened.
TEST_F(MainMenu, StatisticsOpenInTheViewerByTheirPath) {
  ViewerRecorder viewer;
  QTest::mouseClick(menu->CmdViewStudentData, Qt::LeftButton);
  AddStudent("Gil 'G' Ray");
  QTest::mouseClick(menu->CmdViewStudentData, Qt::LeftButton);
  folder.Write("Gil 'G' Ray.sta", "a block");
  QTest::mouseClick(menu->CmdViewStudentData, Qt::LeftButton);
  QTest::mouseClick(menu->ImageUserGuide, Qt::LeftButton);
  EXPECT_EQ(messages, (QStringList{"Data is not gathered for the 'default' student\nUse the 'Add a Student' button "
                                   "to set the student and gather data",
                                   "Data was not collected yet for Gil 'G' Ray"}));
  EXPECT_EQ(viewer.opened, (QStringList{folder.Path("Gil 'G' Ray.sta"), folder.Path("zemi_user_guide.htm")}));
}

TEST_F(MainMenu, TheRosterListsSettingsFilesByName) {
  // A file with nothing before the suffix names no student and must not give an empty row.
  folder.Write(".lgn", " 1 \r\n");
  folder.Write("zed.lgn", " 1 \r\n");
  folder.Write("Amy.lgn", " 1 \r\n");
  folder.Write("notes.txt", "");
  folder.Write("Bob.LGN", " 1 \r\n");  // another file than "Bob.lgn" here: not a student
  folder.Write("Cy.Lgn", " 1 \r\n");
  // The files were written without the menu's knowledge, so the list has to be read again.
  menu->RefreshStudentList();
  EXPECT_EQ(Roster(), (QStringList{"Amy", "default", "zed"}));
}

TEST_F(MainMenu, TheCreditsCoverTheMenuUntilBack) {
  QTest::mouseClick(menu->ImageCredits, Qt::LeftButton);
  EXPECT_TRUE(menu->FrameCredits->isVisible());
  // Being visible does not prove being in front. childAt returns the topmost child at that point,
  // which may be a label inside the panel, hence the ancestor check.
  QWidget* inFront = menu->childAt(menu->FrameMain->geometry().center());
  EXPECT_TRUE(inFront == menu->FrameCredits || menu->FrameCredits->isAncestorOf(inFront));
  QTest::mouseClick(menu->CmdCreditsQuit, Qt::LeftButton);
  EXPECT_FALSE(menu->FrameCredits->isVisible());
}

// Every credit line is shown whole on its one line of the panel.
TEST_F(MainMenu, EachCreditLineFitsItsPlace) {
  QTest::mouseClick(menu->ImageCredits, Qt::LeftButton);
  QStringList shown;
  for (const QLabel* label : menu->FrameCredits->findChildren<QLabel*>()) {
    // Labels whose text is not a credit line are passed over.
    if (std::find(std::begin(CreditLines), std::end(CreditLines), label->text()) == std::end(CreditLines)) continue;
    shown << label->text();
    EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), label->contentsRect().width())
        << qPrintable(label->text());
  }
  // Guards the loop: if no label matched, the width checks would pass without having run.
  EXPECT_EQ(shown.size(), 15);
}

using MainMenuDeathTest = MainMenu;

// The statement runs in a child process, so the exit does not end the test program. GoogleTest
// runs suites whose name ends in DeathTest first, which is why the fixture has this second name.
TEST_F(MainMenuDeathTest, TheWindowManagersCloseButtonQuits) {
  EXPECT_EXIT(menu->close(), testing::ExitedWithCode(0), "");
}

#include "main_menu_test.moc"
