#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>

#include "platform/pump.h"
#include "settings/globvars.h"
#include "stage/form_animation.h"
#include "support/park_harness.h"
#include "support/x_test_keyboard.h"

// On a real X server a held key repeats, and X11 sends a release before every repeated press.
// The switch must still count once per press. The key is held through the X test extension,
// so the server's own auto-repeat produces the events.

namespace {

struct RepeatCounter : QObject {
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->isAutoRepeat()) ++repeats;
    return false;
  }
  int repeats = 0;
};

// Pumps for `milliseconds`, counting every Space press the stage accepted (the choice
// cycle would consume each one).
int CountSpacePresses(int milliseconds) {
  int presses = 0;
  QElapsedTimer timer;
  timer.start();
  while (timer.elapsed() < milliseconds) {
    QCoreApplication::processEvents();
    if (Globvars::SpaceHit == 1) {
      ++presses;
      Globvars::SpaceHit = 0;
    }
  }
  return presses;
}

}  // namespace

TEST(RealXServer, AHeldSwitchCountsOncePerPress) {
  XTestKeyboard keyboard;
  ASSERT_TRUE(keyboard.Connected()) << "no X server: run this test under xvfb-run";

  FormAnimation* form = &LoadFormAnimation();
  platform::ShowFullScreen(form);
  QCoreApplication::removePostedEvents(form, QEvent::MetaCall);  // the stage only, no park
  form->activateWindow();
  CountSpacePresses(500);
  RepeatCounter counter;
  QCoreApplication::instance()->installEventFilter(&counter);
  Globvars::SpaceUp = 1;

  auto key = [&](bool down) { keyboard.Space(down); };
  key(true);
  const int whileHeld = CountSpacePresses(2000);
  key(false);
  const int afterRelease = CountSpacePresses(200);
  key(true);
  key(false);
  const int secondPress = CountSpacePresses(300);

  EXPECT_GT(counter.repeats, 5) << "the server did not repeat the held key";
  EXPECT_EQ(whileHeld, 1);
  EXPECT_EQ(afterRelease, 0);
  EXPECT_EQ(secondPress, 1);
  delete form;
}
