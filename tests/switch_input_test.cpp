/*
 * Checks how key and mouse events on the play window become the global flags for exit, skip,
 * Space, Enter and the clicked object. Each test posts an event to a widget, lets one pass of the
 * event queue deliver it, and then reads the flags. The flags are globals that keep their value
 * between events, so a test that compares several cases in turn clears them first.
 */
#include <gtest/gtest.h>

#include <QApplication>

#include "platform/pump.h"
#include "settings/globvars.h"
#include "stage/form_animation.h"
#include "support/park_harness.h"

namespace {

// The play window on the screen, without a park: events posted to it are delivered by one
// pump, as the park's loops would.
class SwitchInput : public testing::Test, public StageOnScreen {
 protected:
  void SetUp() override {
    Globvars::SpaceUp = Globvars::EnterUp = 1;
  }

  // Without a target the key goes to the play window. Posting only queues the event; the pump
  // after it runs the handlers, so the flags can be read as soon as this returns.
  void Key(QEvent::Type type, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier, bool repeat = false,
           QWidget* target = nullptr) {
    PostKey(target ? target : form, type, key, modifiers, repeat);
    QCoreApplication::processEvents();
  }
  void Mouse(QWidget* target, QEvent::Type type) {
    PostMouse(target, type);
    QCoreApplication::processEvents();
  }
  // Every box gets the same place, so shown boxes overlap; that does no harm, as events are posted
  // to a widget directly and not found by position.
  void Show(PictureBox* box) {
    box->Move(100, 100);
    box->SetWidth(50);
    box->SetHeight(40);
    box->show();
  }

};

// Compared as a whole, so a case also fails when a key sets a flag it should leave alone.
struct Flags {
  int exitRequest, skip, space, enter;
  bool operator==(const Flags&) const = default;
};

Flags Current() { return {Globvars::ExitRequest, Globvars::SkipActivity, Globvars::SpaceHit, Globvars::EnterHit}; }

void Reset() {
  Globvars::ExitRequest = Globvars::SkipActivity = Globvars::SpaceHit = Globvars::EnterHit = 0;
  Globvars::SpaceUp = Globvars::EnterUp = 1;
}

}  // namespace

TEST_F(SwitchInput, EachKeySetsItsFlags) {
  struct Case {
    const char* what;
    int key;
    Qt::KeyboardModifiers modifiers;
    Flags expected;
  };
  const Case cases[] = {
      {"Esc", Qt::Key_Escape, Qt::NoModifier, {1, 0, 0, 0}},
      {"A", Qt::Key_A, Qt::NoModifier, {1, 1, 0, 0}},
      {"Shift+A", Qt::Key_A, Qt::ShiftModifier, {1, 1, 0, 0}},
      {"keypad 1", Qt::Key_1, Qt::KeypadModifier, {1, 1, 0, 0}},
      {"1 above the letters", Qt::Key_1, Qt::NoModifier, {0, 0, 0, 0}},
      {"Space", Qt::Key_Space, Qt::NoModifier, {0, 0, 1, 0}},
      {"Return", Qt::Key_Return, Qt::NoModifier, {0, 0, 0, 1}},
      {"keypad Enter", Qt::Key_Enter, Qt::KeypadModifier, {0, 0, 0, 1}},
      {"B", Qt::Key_B, Qt::NoModifier, {0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    Reset();
    Key(QEvent::KeyPress, c.key, c.modifiers);
    // The flags are compared after the release, so the expected ones are those that outlive it.
    Key(QEvent::KeyRelease, c.key, c.modifiers);
    EXPECT_EQ(Current(), c.expected) << c.what;
  }
}

TEST_F(SwitchInput, AHeldSwitchCountsOnceWhateverTheKeyboardRepeats) {
  for (int key : {Qt::Key_Space, Qt::Key_Return}) {
    Reset();
    Key(QEvent::KeyPress, key);
    // A reference, so that clearing `hit` below clears the global flag itself.
    int16_t& hit = key == Qt::Key_Space ? Globvars::SpaceHit : Globvars::EnterHit;
    EXPECT_EQ(hit, 1);
    hit = 0;  // the choice cycle consumes the press
    // Each repeat is a release and then a press, both marked as auto-repeat. Taken for real ones,
    // the 40 pairs would set the flag again after it was consumed.
    for (int repeat = 0; repeat < 40; ++repeat) {
      Key(QEvent::KeyRelease, key, Qt::NoModifier, true);
      Key(QEvent::KeyPress, key, Qt::NoModifier, true);
    }
    EXPECT_EQ(hit, 0);
    // A release without the repeat mark ends the hold, so the next press counts as a new one.
    Key(QEvent::KeyRelease, key);
    Key(QEvent::KeyPress, key);
    EXPECT_EQ(hit, 1);
  }
}

// Both keys are posted to children of the stage, a picture and the exit hint, and must set the
// same flags as on the window itself.
TEST_F(SwitchInput, KeysReachTheStageWhicheverPictureHasTheFocus) {
  Show(form->PicRocket[1]);
  Key(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, false, form->PicRocket[1]);
  Key(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, false, form->LabelExitLink);
  EXPECT_EQ(Current(), (Flags{1, 0, 1, 0}));
}

TEST_F(SwitchInput, AnyMouseButtonHeldOnTheStageIsTheEnterSwitch) {
  Show(form->PicTarget[1]);
  Show(form->PicScan);
  for (QWidget* target : {static_cast<QWidget*>(form), static_cast<QWidget*>(form->PicTarget[1]),
                          static_cast<QWidget*>(form->PicScan)}) {
    Mouse(target, QEvent::MouseButtonPress);
    EXPECT_EQ(Globvars::EnterHit, 1);
    Mouse(target, QEvent::MouseButtonRelease);
    // Unlike the Enter key's flag, which stays set after the release, the mouse's flag lasts only
    // while the button is down.
    EXPECT_EQ(Globvars::EnterHit, 0);
  }
}

TEST_F(SwitchInput, OnlyTheClickableArrayPicksAnObject) {
  Show(form->PicRocket[2]);
  Show(form->PicBase[2]);
  Show(form->PicTarget[2]);
  form->SetClickBase();
  for (QWidget* target : {static_cast<QWidget*>(form->PicRocket[2]), static_cast<QWidget*>(form->PicTarget[2])}) {
    Mouse(target, QEvent::MouseButtonPress);
    Mouse(target, QEvent::MouseButtonRelease);
  }
  // The rocket and the target have index 2 as well, so the 0 shows that the array decides, not the
  // index.
  EXPECT_EQ(Globvars::ClickedIndex, 0);
  Mouse(form->PicBase[2], QEvent::MouseButtonPress);
  Mouse(form->PicBase[2], QEvent::MouseButtonRelease);
  EXPECT_EQ(Globvars::ClickedIndex, 2);
  EXPECT_EQ(Globvars::EnterHit, 0);

  form->SetClickRocket();
  Mouse(form->PicRocket[2], QEvent::MouseButtonPress);
  // Cleared between press and release, so the 2 expected below can only come from the release.
  Globvars::ClickedIndex = 0;
  Mouse(form->PicRocket[2], QEvent::MouseButtonRelease);
  EXPECT_EQ(Globvars::ClickedIndex, 2);
}

TEST_F(SwitchInput, TheExitHintTakesOnlyADoubleClick) {
  form->ShowExitLink();
  // A press here must not count as the Enter switch, as it does on the stage's pictures.
  Mouse(form->LabelExitLink, QEvent::MouseButtonPress);
  EXPECT_EQ(Globvars::EnterHit, 0);
  Mouse(form->LabelExitLink, QEvent::MouseButtonRelease);
  EXPECT_EQ(Globvars::ExitRequest, 0);
  // Qt reports the second press of a double click as this event, so it follows a full press and
  // release.
  Mouse(form->LabelExitLink, QEvent::MouseButtonDblClick);
  EXPECT_EQ(Globvars::ExitRequest, 1);
  EXPECT_EQ(Globvars::EnterHit, 0);
}
