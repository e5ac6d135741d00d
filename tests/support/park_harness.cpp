/*
 * Runs the play window under test control, with a fake clock and scripted input driven by the pump
 * observer. At each pump the observer moves the clock first and then gives the scripted student,
 * or a test's `atPump`, its turn; the events posted there wait in Qt's queue until they are
 * delivered. `ParkHarness` and `StageOnScreen` install their observers through the same call and
 * clear them on destruction, so a test uses one or the other.
 */
#include "support/park_harness.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>
#include <cmath>

#include "activities/choice_cycle.h"
#include "activities/wheel.h"
#include "platform/clock.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "platform/pump.h"
#include "stage/form_animation.h"
#include "support/media_files.h"

namespace {

// In seconds of the fake clock, about five pumps at the default step.
constexpr double AutoRepeatInterval = 0.05;

QString AssetsFolder() { return QString(PARK_SOURCE_DIR) + "/assets"; }

}  // namespace

ParkFolder::ParkFolder() {
  const QDir assets(AssetsFolder());
  for (const QString& name : assets.entryList(QDir::Files)) {
    if (name.endsWith(".wav")) {
      WriteWav(Path(name), 5, true);
    } else {
      // A copy: the program reads its media only as ordinary files, never through a link,
      // and a fixture written over one never reaches the shipped file.
      QFile::copy(assets.filePath(name), Path(name));
    }
  }
}

// The clock source reads this object through `this`, so the destructor has to take it out again.
FakeClock::FakeClock(float start) : now_(start) {
  platform::SetClockSource([this] { return now_; });
}

FakeClock::~FakeClock() { platform::SetClockSource({}); }

void FakeClock::Advance(double seconds) {
  // The sum is made and wrapped in double and only then rounded to float. With a day of 86400
  // seconds, 86399.5 plus 1 gives 0.5.
  now_ = static_cast<float>(std::fmod(static_cast<double>(now_) + seconds, platform::SecondsPerDay));
}

void ShowStageWithoutPark(FormAnimation* form) {
  form->setGeometry(0, 0, 1024, 768);
  form->show();
  // Showing the window queues the call that would start the park. It has to be removed after
  // `show` and before events are processed.
  QCoreApplication::removePostedEvents(form, QEvent::MetaCall);
  QCoreApplication::processEvents();
}

StageOnScreen::StageOnScreen() {
  platform::SetPumpObserver([this] {
    ++pumps;
    clock.Advance(clock.stepPerPump);
    if (atPump) atPump();
  });
  form = &LoadFormAnimation();
  ShowStageWithoutPark(form);
}

StageOnScreen::~StageOnScreen() {
  // The observer goes first, since it uses this object and could still be called while the window
  // is deleted.
  platform::SetPumpObserver({});
  delete form;
}

void PostKey(QWidget* target, QEvent::Type type, int key, Qt::KeyboardModifiers modifiers, bool autoRepeat) {
  const QString text = key == Qt::Key_Space ? " " : QString();
  // Qt takes ownership of a posted event and deletes it, so it must come from the heap.
  QCoreApplication::postEvent(target, new QKeyEvent(type, key, modifiers, text, autoRepeat));
}

void PostMouse(QWidget* target, QEvent::Type type) {
  const QPointF local(target->width() / 2.0, target->height() / 2.0);
  // A release reports no button as still held, while a press or double click reports the left one.
  const bool down = type != QEvent::MouseButtonRelease;
  QCoreApplication::postEvent(target, new QMouseEvent(type, local, target->mapToGlobal(local), Qt::LeftButton,
                                                      down ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier));
}

QWidget* ScriptedStudent::KeyTarget() { return LoadedFormAnimation(); }

ScriptedStudent& ScriptedStudent::Then(Step step) {
  steps_.push_back(std::move(step));
  return *this;
}

ScriptedStudent& ScriptedStudent::WaitUntil(std::function<bool()> condition) { return Then(std::move(condition)); }

ScriptedStudent& ScriptedStudent::WaitFor(double seconds) {
  // The deadline is set at the step's first call, because the time taken by earlier steps is not
  // known when the script is written. It is shared so that copies of the step see the same value;
  // -1 means not started.
  auto until = std::make_shared<double>(-1);
  return Then([until, seconds] {
    const double now = platform::SecondsSinceMidnight();
    if (*until < 0) *until = now + seconds;
    return now >= *until;
  });
}

ScriptedStudent& ScriptedStudent::Do(std::function<void()> action) {
  return Then([action] {
    action();
    return true;
  });
}

ScriptedStudent& ScriptedStudent::Press(int key, Qt::KeyboardModifiers modifiers, QWidget* target) {
  // The default target is looked up when the step runs, so a script can be written before the
  // window is loaded.
  return Do([=] { PostKey(target ? target : KeyTarget(), QEvent::KeyPress, key, modifiers); });
}

ScriptedStudent& ScriptedStudent::Release(int key, Qt::KeyboardModifiers modifiers, QWidget* target) {
  return Do([=] { PostKey(target ? target : KeyTarget(), QEvent::KeyRelease, key, modifiers); });
}

ScriptedStudent& ScriptedStudent::Tap(int key, Qt::KeyboardModifiers modifiers) {
  return Press(key, modifiers).Release(key, modifiers);
}

// A hold of 0.12 seconds sends repeats at about 0.05 and 0.10 and the final release at about 0.12.
// Time counts from the pump after the press, as the press is a step of its own.
ScriptedStudent& ScriptedStudent::Hold(int key, double seconds) {
  Press(key);
  auto started = std::make_shared<double>(-1);
  auto lastRepeat = std::make_shared<double>(0);
  return Then([=] {
    const double now = platform::SecondsSinceMidnight();
    if (*started < 0) *started = *lastRepeat = now;
    // Tested before the repeat, so the hold ends with a release that is not marked as auto-repeat.
    if (now - *started >= seconds) {
      PostKey(KeyTarget(), QEvent::KeyRelease, key, Qt::NoModifier);
      return true;
    }
    if (now - *lastRepeat >= AutoRepeatInterval) {
      *lastRepeat = now;
      PostKey(KeyTarget(), QEvent::KeyRelease, key, Qt::NoModifier, true);
      PostKey(KeyTarget(), QEvent::KeyPress, key, Qt::NoModifier, true);
    }
    return false;
  });
}

ScriptedStudent& ScriptedStudent::MouseDown(std::function<QWidget*()> target) {
  return Do([target] { PostMouse(target(), QEvent::MouseButtonPress); });
}

ScriptedStudent& ScriptedStudent::MouseUp(std::function<QWidget*()> target) {
  return Do([target] { PostMouse(target(), QEvent::MouseButtonRelease); });
}

ScriptedStudent& ScriptedStudent::Click(std::function<QWidget*()> target) { return MouseDown(target).MouseUp(target); }

ScriptedStudent& ScriptedStudent::DoubleClick(std::function<QWidget*()> target) {
  Click(target);
  // Qt reports the second press of a double click as its own event type, so the sequence is press,
  // release, double click, release.
  return Do([target] { PostMouse(target(), QEvent::MouseButtonDblClick); }).MouseUp(target);
}

void ScriptedStudent::OnPump() {
  // At most one step runs per pump, and a step that returns false is called again at the next. It
  // stays at the front while it runs, so an action must not pump the queue itself.
  if (!steps_.empty() && steps_.front()()) steps_.pop_front();
}

ParkHarness::ParkHarness() {
  init_arrays();
  activity::SetPickObserver([this] {
    ++picks;
    if (atPick) atPick();
  });
  platform::SetPumpObserver([this] {
    ++pumps;
    clock.Advance(clock.stepPerPump);
    // Past the limit the script no longer runs, and each further pump posts Esc until the window
    // is gone.
    if (pumps > pumpLimit) {
      if (FormAnimation* form = LoadedFormAnimation()) PostKey(form, QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
      return;
    }
    student.OnPump();
  });
}

ParkHarness::~ParkHarness() {
  platform::SetPumpObserver({});
  activity::SetPickObserver({});
  // The pointer is null when the park has already unloaded its window, and deleting null does
  // nothing.
  delete form_.data();
}

FormAnimation& ParkHarness::Form() {
  form_ = &LoadFormAnimation();
  return *form_;
}

QString ShownName(const PictureBox* box) { return box->PicturePath().section('/', -1); }

// The slash makes the whole file name count: "b.jpg" does not match a path ending in "ab.jpg".
bool Shows(const PictureBox* box, const QString& name) { return box->PicturePath().endsWith("/" + name); }

FormAnimation& Stage() { return *LoadedFormAnimation(); }

void PlanVisit(const QString& student, int16_t method, int16_t field, std::initializer_list<int> activities,
               bool music, bool announcer) {
  Globvars::CurrentStudent = student;
  Options::AccessMethod = method;
  Options::FieldChoice = field;
  Options::AnimationSpeed = 0;
  Options::MusicOption = music ? Options::On : Options::Off;
  Options::AnnounceOption = announcer ? Options::On : Options::Off;
  Options::PromptOption = Options::Off;
  // The list must not be empty. {3, 5} starts the visit at 3 and enables only 3 and 5.
  Options::StartActivity = static_cast<int16_t>(*activities.begin());
  for (int k = 1; k <= 16; ++k) Options::ActivityEnabled[k] = std::find(activities.begin(), activities.end(), k) != activities.end();
}

bool ParkHarness::RunPark() {
  platform::ShowFullScreen(&Form());
  // The activation is a queued call; the park runs inside it and unloads the window at its end.
  while (LoadedFormAnimation() != nullptr) QCoreApplication::processEvents();
  // `processEvents` does not carry out deferred deletions, so they are sent here to delete the
  // window before the test goes on.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  return pumps <= pumpLimit;
}
