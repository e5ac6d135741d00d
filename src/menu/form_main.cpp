/*
 * Builds the main menu window and moves the program between the menu, the park and the options.
 * The constructor creates the controls once; each showing then queues Form_Activate, which
 * refreshes the roster, settles the current student, loads that student's options and gets the
 * other two windows ready. Those windows signal when they are left, and that signal leads back to
 * ShowMainMenu. Entering by the picture keeps the menu loaded but disabled beneath the park,
 * whereas opening the options unloads it, so ShowMenu has to cope with a window that is still
 * visible as well as with a new one.
 */
#include "menu/form_main.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSignalBlocker>
#include <QUrl>
#include <cmath>

#include "activities/wheel.h"
#include "menu/design_layout.h"
#include "menu/form_options.h"
#include "platform/clock.h"
#include "platform/files.h"
#include "platform/message_box.h"
#include "platform/pump.h"
#include "platform/screen_metrics.h"
#include "platform/window_slot.h"
#include "settings/globvars.h"
#include "settings/settings_file.h"
#include "sound/effects.h"
#include "stage/form_animation.h"

// The length is written out here and again as the loop bound in CreateCredits; the two must change
// together.
const char* const CreditLines[15] = {
    "Fairground Park: a cause-and-effect game for switches, touch windows and mice.",
    "Program: written for this project in C++ with Qt 6 (LGPL 3).",
    "Sound effects and music: SDL2 and SDL2_mixer (zlib licence).",
    "Songs are synthesised by FluidSynth (LGPL 2.1) with the TimGM6mb soundfont (GPL 2).",
    "Text on the screen: Liberation Sans (GPL 2 with the font exception), from Debian.",
    "Pictures: drawn by the project's own generator with Qt's painter and Qt SVG, and the",
    "Noto Emoji artwork (Google, Apache License 2.0). Lettering: Cherry Bomb and Andika",
    "(SIL Open Font License 1.1) and DejaVu Sans (Bitstream Vera licence).",
    "Voices: the Festival speech synthesiser with the CMU SLT voice (BSD-style licences).",
    "Sound effects: synthesised with SoX (GPL 2 and LGPL 2.1).",
    "Songs: public-domain tunes written note by note: Oh! Susanna, Camptown Races,",
    "Turkey in the Straw, Pop Goes the Weasel, Daisy Bell, the Can-Can, Yankee Doodle.",
    "Tested with GoogleTest (BSD 3-Clause) and Google Benchmark (Apache 2.0).",
    "The licence texts are in LICENSES.txt, in the program's folder beside the user guide.",
    "Thank you to every student, teacher and therapist who plays!",
};

using namespace design;

// The design pictures are compiled into the game's library; a static library registers them
// itself.
static void RegisterDesignPictures() { Q_INIT_RESOURCE(design); }

namespace {

// The slot is created at the first call, so it does not depend on the order in which static
// objects of different files are initialised.
platform::WindowSlot<FormMain>& Slot() {
  static platform::WindowSlot<FormMain> slot;
  return slot;
}

// Loads a window that shows the main menu again when it closes (its `closed` signal). A window
// unloads itself at its end and a later load makes a new one, which is connected in its turn.
template <typename Window>
Window& LoadReturningToMenu(Window& (*load)(), void (Window::*closed)()) {
  // Each window type has its own copy of this pointer, because the template is instantiated once
  // per type. QPointer turns null when its window is destroyed, so a new window is connected even
  // if it lands at the same address. Without the check, repeated calls would connect the same
  // window again and one closing would run ShowMainMenu several times.
  static QPointer<Window> connected;
  Window& window = load();
  if (connected != &window) {
    QObject::connect(&window, closed, &ShowMainMenu);
    connected = &window;
  }
  return window;
}

FormAnimation& ParkWindow() { return LoadReturningToMenu(&LoadFormAnimation, &FormAnimation::ParkLeft); }

FormOptions& OptionsWindow() { return LoadReturningToMenu(&LoadFormOptions, &FormOptions::BackToMainMenu); }

// A picture that reacts to a click, showing one of the window's own design pictures.
PictureBox* PictureButton(QWidget* parent, const QString& artwork, int left, int top, int width, int height) {
  // The design decides the size of the box, not the picture: width and height are set after
  // loading. At 15 twips to the pixel, the Enter picture's 1320 by 540 twips become 88 by 36
  // pixels.
  auto* picture = new PictureBox(parent);
  picture->LoadPicture(":/design/" + artwork);
  picture->Move(PixelsX(left), PixelsY(top));
  picture->SetWidth(PixelsX(width));
  picture->SetHeight(PixelsY(height));
  picture->setCursor(Qt::PointingHandCursor);
  picture->show();
  return picture;
}

}  // namespace

// The pictures must be registered before CreateMenuFrame, which loads them from the resource path.
// Closing does not delete the window, since its lifetime belongs to the slot. The font set here
// passes down to the controls that are given none of their own.
FormMain::FormMain() {
  RegisterDesignPictures();
  setAttribute(Qt::WA_DeleteOnClose, false);
  Colour(this, Qt::black);
  setFont(Arial(8.25));
  CreateMenuFrame();
  CreateCredits();
}

// FrameMain has to exist before the rest, as the pictures, the student panel, the roster and the
// hidden buttons are its children. Their places are measured from its corner, so moving the frame
// in CentreInWindow moves them all along.
void FormMain::CreateMenuFrame() {
  FrameMain = new QFrame(this);
  Colour(FrameMain, Qt::black);
  PlaceInTwips(FrameMain, 195, 180, 10020, 8715);

  ImageBanner = PictureButton(FrameMain, "banner.png", 1350, 15, 7500, 4500);
  ImageEnter = PictureButton(FrameMain, "enter.png", 5145, 4695, 1320, 540);
  ImageOptions = PictureButton(FrameMain, "options.png", 6585, 4695, 1320, 540);
  ImageQuit = PictureButton(FrameMain, "quit.png", 8025, 4695, 1320, 540);
  ImageUserGuide = PictureButton(FrameMain, "user_guide.png", 5340, 5385, 1770, 540);
  ImageCredits = PictureButton(FrameMain, "credits.png", 7440, 5385, 1440, 435);
  // The banner has no click handler, so it gives up the hand cursor that PictureButton set.
  ImageBanner->setCursor(Qt::ArrowCursor);
  connect(ImageEnter, &PictureBox::Clicked, this, &FormMain::ImageEnter_Click);
  connect(ImageOptions, &PictureBox::Clicked, this, &FormMain::ImageOptions_Click);
  connect(ImageQuit, &PictureBox::Clicked, this, &FormMain::ImageQuit_Click);
  connect(ImageUserGuide, &PictureBox::Clicked, this, &FormMain::ImageUserGuide_Click);
  connect(ImageCredits, &PictureBox::Clicked, this, &FormMain::ImageCredits_Click);

  CreateCurrentStudent();
  CreateRoster(FrameMain);
  CreateHiddenButtons();
}

void FormMain::CreateCurrentStudent() {
  FrameCurStud = new QFrame(FrameMain);
  Colour(FrameCurStud, Qt::black);
  PlaceInTwips(FrameCurStud, 135, 4740, 4950, 1020);
  // Created before the two labels, the border lies beneath these siblings and does not cover their
  // text.
  auto* border = new QFrame(FrameCurStud);
  border->setFrameShape(QFrame::Box);
  border->setStyleSheet("border: 1px solid rgb(192, 255, 255);");
  PlaceInTwips(border, 270, 225, 4590, 645);
  QLabel* literal = Label(FrameCurStud, "Current Student", 390, 375, 1710, 345);
  literal->setFont(Arial(12));
  Colour(literal, Qt::black, QColor(255, 192, 128));
  LabCurrentStudent = Label(FrameCurStud, QString(), 2160, 360, 2385, 375);
  LabCurrentStudent->setFont(Arial(12));
  // A name with spaces stays on one line; wrapped, its second line would not fit the low label.
  LabCurrentStudent->setWordWrap(false);
  Colour(LabCurrentStudent, Qt::black, QColor(255, 255, 128));
}

void FormMain::CreateRoster(QWidget* frameMain) {
  auto* frameLogon = new QFrame(frameMain);
  Colour(frameLogon, Qt::black);
  PlaceInTwips(frameLogon, 300, 6075, 9555, 2625);

  FrameLogonS = Frame(frameLogon, "Student Logon", QColor(255, 224, 192), Qt::black, 120, 75, 4575, 1260);
  ListLogon = new QListWidget(FrameLogonS);
  PlaceInTwips(ListLogon, 2505, 285, 1980, 840);
  Label(FrameLogonS, "Select a student by clicking on the name in the list  =========>", 135, 345, 2340, 810);
  // A student is chosen by a click on the name or by the arrow keys in the list.
  connect(ListLogon, &QListWidget::currentItemChanged, this, &FormMain::ListLogon_Click);

  FrameAddStudent = Frame(frameLogon, "Add a Student", QColor(128, 0, 0), Qt::white, 4815, 75, 4575, 1260);
  // One line up to the text box, as the arrow points at it; the rest of the sentence wraps on
  // the lines under it, in the same font and at the font's own line spacing, so that the
  // three lines read as one paragraph at every screen size.
  QLabel* askName = Label(FrameAddStudent, "Enter the student's name here ====>", 120, 360, 2760, 270);
  askName->setWordWrap(false);
  askName->setFont(Arial(8));
  askName->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  TextAddLogon = new QLineEdit(FrameAddStudent);
  PlaceInTwips(TextAddLogon, 2880, 255, 1605, 390);
  QLabel* thenClick = Label(FrameAddStudent, "and then click the \"Add a Student\" button.", 120, 555, 2565, 360);
  thenClick->setFont(Arial(8));
  thenClick->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Read after setFont, since the spacing depends on the font in use. With a spacing of 13 pixels
  // the second label starts 13 below the first and is 28 high, room for two lines. This replaces
  // the top and height set in twips, whose rounding could spread the three lines unevenly.
  const int pitch = thenClick->fontMetrics().lineSpacing();
  thenClick->setGeometry(askName->x(), askName->y() + pitch, thenClick->width(), 2 * pitch + 2);
  CmdButAddLogon = Button(FrameAddStudent, "Add a Student", 2925, 720, 1500, 450);
  connect(CmdButAddLogon, &QPushButton::clicked, this, &FormMain::CmdButAddLogon_Click);

  FrameRemove = Frame(frameLogon, "Remove a Student", QColor(0, 64, 64), Qt::white, 105, 1410, 4590, 1140);
  Label(FrameRemove,
        "To remove a student, select the student name from the student logon list and then click the \"Remove "
        "Student\" button.",
        150, 255, 2655, 810);
  CmdDeleteLogon = Button(FrameRemove, "Remove Student", 2850, 375, 1560, 465);
  connect(CmdDeleteLogon, &QPushButton::clicked, this, &FormMain::CmdDeleteLogon_Click);

  FrameView = Frame(frameLogon, "View Student Data", QColor(0, 64, 0), Qt::white, 4830, 1425, 4575, 1140);
  Label(FrameView,
        "To view student data, select the student name from the student logon list and then click the \"View "
        "Student Data\" button.",
        255, 255, 2655, 810);
  CmdViewStudentData = Button(FrameView, "View Student Data", 2925, 390, 1500, 450);
  connect(CmdViewStudentData, &QPushButton::clicked, this, &FormMain::CmdViewStudentData_Click);
}

// The buttons stay hidden but are wired up. Options and Quit share the pictures' handlers, so a
// change there affects both; CmdBalloons has its own way into the park, which unloads the menu.
void FormMain::CreateHiddenButtons() {
  CmdBalloons = Button(FrameMain, "Enter the Funvale Park", -150, 7215, 840, 585);
  CmdOptions = Button(FrameMain, "Options", -45, 6615, 615, 495);
  cmdQuit = Button(FrameMain, "Quit", 30, 5925, 525, 585);
  for (QPushButton* button : {CmdBalloons, CmdOptions, cmdQuit}) button->hide();
  connect(CmdBalloons, &QPushButton::clicked, this, &FormMain::CmdBalloons_Click);
  connect(CmdOptions, &QPushButton::clicked, this, &FormMain::ImageOptions_Click);
  connect(cmdQuit, &QPushButton::clicked, this, &FormMain::ImageQuit_Click);
}

// The panel is a sibling of FrameMain, not its child, so it can be raised over the whole menu and
// is centred separately.
void FormMain::CreateCredits() {
  FrameCredits = new QFrame(this);
  Colour(FrameCredits, QColor(0, 0, 192), Qt::white);
  FrameCredits->setFrameShape(QFrame::Box);
  PlaceInTwips(FrameCredits, 195, 135, 10125, 8730);
  QLabel* title = Label(FrameCredits, "Credits", 4200, 360, 1680, 600);
  title->setFont(Arial(24));
  Colour(title, QColor(0, 0, 192), QColor(255, 255, 0));
  for (int top : {1080, 7560, 8370}) {
    auto* rule = new QFrame(FrameCredits);
    rule->setStyleSheet("background: rgb(255, 255, 0);");
    PlaceInTwips(rule, 600, top, 8925, 15);
  }
  // The lines are 405 twips apart: the first starts at 1260 and the last at 1260 + 405 * 14 =
  // 6930, ending at 7320, above the rule at 7560. A sixteenth line would run to 7725 and cross it.
  for (int line = 0; line < 15; ++line) {
    QLabel* label = Label(FrameCredits, CreditLines[line], 600, 1260 + 405 * line, 8925, 390);
    label->setFont(Arial(11));
    label->setWordWrap(false);
  }
  CmdCreditsQuit = Button(FrameCredits, "Back to the Main Menu", 3735, 7770, 2580, 450);
  connect(CmdCreditsQuit, &QPushButton::clicked, this, &FormMain::CmdCreditsQuit_Click);
  FrameCredits->hide();
}

void FormMain::ShowMenu() {
  // Undoes the disabling in ImageEnter_Click; without it the menu would come back from the park
  // deaf to clicks.
  setEnabled(true);
  if (isVisible()) {
    showEvent(nullptr);  // shown again: a new activation
  } else {
    platform::ShowFullScreen(this);
  }
}

// A null event comes from ShowMenu, when the window is already visible and Qt would send no event
// of its own; the base class must not receive it. The activation is queued so that it runs from
// the event loop once the showing is over, and the flag merges several requests made before then
// into one.
void FormMain::showEvent(QShowEvent* event) {
  if (event != nullptr) QWidget::showEvent(event);
  if (activationQueued_) return;
  activationQueued_ = true;
  QMetaObject::invokeMethod(this, &FormMain::Form_Activate, Qt::QueuedConnection);
}

// The order matters. The flag is cleared first, so that a showing during this work can queue
// another activation. The roster is filled before a name is selected in it, and the current
// student is settled before the label, the selection and the options that depend on it.
void FormMain::Form_Activate() {
  activationQueued_ = false;
  RefreshStudentList();
  if (Globvars::CurrentStudent.isEmpty()) {
    Globvars::CurrentStudent = "default";
    SelectInRoster("default");
  }
  // Puts the Enter picture back after ImageEnter_Click has replaced it with the loading picture.
  ImageEnter->LoadPicture(platform::ProgramPath("zemi_enter.jpg"));
  LabCurrentStudent->setText(Globvars::CurrentStudent);
  SelectInRoster(Globvars::CurrentStudent);
  LoadOptions(Globvars::CurrentStudent);
  // The result is dropped: the call is made to load the park and connect its signal ahead of the
  // click on Enter. OptionsWindow below does the same for the options.
  ParkWindow();
  init_arrays();
  OptionsWindow();
  setWindowTitle(QString());
  setGeometry(QGuiApplication::primaryScreen()->geometry());
  CentreInWindow(FrameMain);
  CentreInWindow(FrameCredits);
  // The mark is a global, not a member, so a menu that is unloaded and loaded again does not
  // repeat the splash sound.
  if (Globvars::SplashPlayed != 1) {
    Sound::PlayWav("zemi_splash.wav", "DONT_LOOP");
    Globvars::SplashPlayed = 1;
  }
}

// Works from the screen's size, which the window is meant to fill. On a screen 1024 pixels wide a
// frame of 668 goes to 178; on one of 640 it goes to -14 and overhangs equally on both sides.
void FormMain::CentreInWindow(QFrame* frame) {
  const double width = platform::ScreenWidthTwips() / platform::TwipsPerPixelX();
  const double height = platform::ScreenHeightTwips() / platform::TwipsPerPixelY();
  frame->move(static_cast<int>(std::nearbyint((width - frame->width()) / 2)),
              static_cast<int>(std::nearbyint((height - frame->height()) / 2)));
}

// Matches the whole name with its letter case. The blocker is needed because setCurrentItem emits
// currentItemChanged, which would run ListLogon_Click as if the user had picked the name. A name
// that is not in the list leaves no row current or selected.
void FormMain::SelectInRoster(const QString& name) {
  const QSignalBlocker quiet(ListLogon);  // showing who is current chooses nobody
  const auto matches = ListLogon->findItems(name, Qt::MatchExactly | Qt::MatchCaseSensitive);
  ListLogon->setCurrentItem(matches.isEmpty() ? nullptr : matches.first());
  if (matches.isEmpty()) ListLogon->clearSelection();
}

void FormMain::ImageEnter_Click() {
  Globvars::SessionStart = platform::SecondsSinceMidnight();
  ImageEnter->LoadPicture(platform::ProgramPath("zemi_loading.jpg"));
  // Painting is forced here because this handler goes straight on to show the park; otherwise the
  // loading picture would wait for the event loop and might not be seen.
  platform::PaintPending(this);
  platform::PumpEvents();
  // The menu stays loaded under the park, but takes no input until the park is left.
  setEnabled(false);
  platform::ShowFullScreen(&ParkWindow());
}

void FormMain::ImageOptions_Click() {
  // After the unload the handler uses no member of this window, just free functions, and that must
  // stay so. The way back is the BackToMainMenu signal, which loads the menu again.
  UnloadFormMain();
  platform::ShowFullScreen(&OptionsWindow());
}

void FormMain::ImageQuit_Click() { platform::EndProgram(0); }

void FormMain::ImageCredits_Click() {
  FrameCredits->raise();
  FrameCredits->show();
}

void FormMain::CmdCreditsQuit_Click() { FrameCredits->hide(); }

void FormMain::ImageUserGuide_Click() { OpenInViewer(platform::ProgramPath("zemi_user_guide.htm")); }

void FormMain::CmdBalloons_Click() {
  Globvars::SessionStart = platform::SecondsSinceMidnight();
  // The park is fetched before the menu is unloaded. Unlike ImageEnter_Click, this way keeps no
  // disabled menu beneath the park, so the return goes through a new load.
  FormAnimation& park = ParkWindow();
  UnloadFormMain();
  platform::ShowFullScreen(&park);
}

void FormMain::OpenInViewer(const QString& path) {
  // The desktop's own viewer opens the file by its path; no command line is built.
  QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// ImageQuit_Click ends the whole program, not just this window, so a close request must not be
// used to put the menu away; UnloadFormMain is for that.
void FormMain::closeEvent(QCloseEvent* event) {
  // The window manager's close button on the menu is Quit.
  event->accept();
  ImageQuit_Click();
}

FormMain& LoadFormMain() { return Slot().Load(); }

FormMain* LoadedFormMain() { return Slot().Loaded(); }

void UnloadFormMain() { Slot().Unload(); }

// Serves both the start of the program and the return from the other windows, whose signals are
// connected to it. It takes no arguments and looks the window up afresh, so the connections hold
// no pointer to a menu that may since have been unloaded.
void ShowMainMenu() { LoadFormMain().ShowMenu(); }
