#pragma once

#include <QEvent>
#include <QPointer>
#include <QString>
#include <QWidget>
#include <deque>
#include <functional>
#include <initializer_list>

#include "support/program_folder.h"

class FormAnimation;
class PictureBox;

// A program folder made from assets/: every file is there under its own name (pictures and
// songs as links to assets/, which the fixture's writers replace rather than write through),
// but every sound is a very short one, so that a whole park visit runs in seconds. A file missing from
// assets/ is missing here too.
class ParkFolder : public TestProgramFolder {
 public:
  ParkFolder();
};

// The seconds-since-midnight clock of a test: it stands still but for what the test moves,
// and moves on by `stepPerPump` at every pump of the event queue (wrapping at midnight). It
// keeps single precision like the real one, so late in the day its steps are coarser; it
// starts early, where a step of 10 ms is exact enough to count pumps by.
class FakeClock {
 public:
  explicit FakeClock(float start = 1000);
  ~FakeClock();
  void Advance(double seconds);
  void Set(float secondsSinceMidnight) { now_ = secondsSinceMidnight; }
  float Now() const { return now_; }
  double stepPerPump = 0.01;

 private:
  float now_;
};

// A student played by the test: real key and mouse events posted into the play window's
// queue and delivered by the program's own pumps. Steps run one after another; a step may
// wait for a condition or for the clock, and may take several pumps (a click presses in one
// pump and releases in the next).
class ScriptedStudent {
 public:
  using Step = std::function<bool()>;  // called at each pump until it returns true

  ScriptedStudent& Then(Step step);
  ScriptedStudent& WaitUntil(std::function<bool()> condition);
  ScriptedStudent& WaitFor(double seconds);  // of the fake clock
  ScriptedStudent& Do(std::function<void()> action);

  ScriptedStudent& Press(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* target = nullptr);
  ScriptedStudent& Release(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, QWidget* target = nullptr);
  ScriptedStudent& Tap(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
  // Holds the key for `seconds` of the clock, with the keyboard's auto-repeat as X11 sends it
  // (a repeated release and press every 50 ms), then releases it.
  ScriptedStudent& Hold(int key, double seconds);
  ScriptedStudent& Click(std::function<QWidget*()> target);
  ScriptedStudent& DoubleClick(std::function<QWidget*()> target);
  ScriptedStudent& MouseDown(std::function<QWidget*()> target);
  ScriptedStudent& MouseUp(std::function<QWidget*()> target);

  bool Finished() const { return steps_.empty(); }
  void OnPump();

  // The widget that key presses go to: the play window unless a step says otherwise.
  static QWidget* KeyTarget();

 private:
  std::deque<Step> steps_;
};

// The whole set-up for a test of the park: a park folder, a fake clock, the scripted student
// acting at every pump, and the play window, with the degree tables filled as the main menu
// fills them. `picks` counts the animations that have returned. A pump limit guards against
// a park that never ends: past it the student asks to leave with Esc, over and over, and the
// test fails.
class ParkHarness {
 public:
  ParkHarness();
  ~ParkHarness();

  FormAnimation& Form();
  // Shows the play window and lets the program run until the park has been left and the
  // window unloaded. Returns false when the pump limit was reached.
  bool RunPark();

  ParkFolder folder;
  FakeClock clock;
  ScriptedStudent student;
  long pumps = 0;
  long picks = 0;
  std::function<void()> atPick;  // what the test does each time a pick's animation has returned
  long pumpLimit = 200000;

 private:
  QPointer<FormAnimation> form_;
};

// The options of a scripted visit: the student, the access method and the field of choices,
// the activities switched on (the visit starts at the first), animations at full speed and no
// prompts; the music and the announcer as given.
void PlanVisit(const QString& student, int16_t method, int16_t field, std::initializer_list<int> activities,
               bool music = false, bool announcer = true);

// The name of the picture file a box shows (empty for none), and whether it is `name`.
QString ShownName(const PictureBox* box);
bool Shows(const PictureBox* box, const QString& name);

// The play window of the park under way.
FormAnimation& Stage();

// Shows the play window on the screen without starting its park, for tests of its parts.
void ShowStageWithoutPark(FormAnimation* form);

// The play window on the screen without a park, for the tests of its parts: a fake clock
// that moves at every pump, a count of the pumps, and `atPump`, what the test does at each.
class StageOnScreen {
 public:
  StageOnScreen();
  ~StageOnScreen();

  FakeClock clock;
  FormAnimation* form = nullptr;
  int pumps = 0;
  std::function<void()> atPump;
};

void PostKey(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat = false);
void PostMouse(QWidget* target, QEvent::Type type);
