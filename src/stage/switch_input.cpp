#include <QKeyEvent>
#include <QMouseEvent>

#include "settings/globvars.h"
#include "stage/form_animation.h"

// The switches, the mouse and the touch window become the shared switch flags here, and
// nothing else happens: the loops read the flags after their next pump.

namespace {

constexpr int KeyEscape = 27;
constexpr int KeySkipA = 65;
constexpr int KeySkipKeypad1 = 97;
constexpr int KeySpace = 32;
constexpr int KeyEnter = 13;
constexpr int KeyOther = 0;

// The key code the switch handlers know a key by.
int KeyCodeOf(const QKeyEvent& event) {
  const bool keypad = event.modifiers().testFlag(Qt::KeypadModifier);
  switch (event.key()) {
    case Qt::Key_Escape: return KeyEscape;
    case Qt::Key_A: return KeySkipA;
    case Qt::Key_1: return keypad ? KeySkipKeypad1 : KeyOther;
    case Qt::Key_Space: return KeySpace;
    case Qt::Key_Return:
    case Qt::Key_Enter: return KeyEnter;
    default: return KeyOther;
  }
}

// A switch counts once per press: its hit flag is set only when it was released since.
void AcceptPress(int16_t& hit, int16_t& up) {
  if (up == 1) {
    hit = 1;
    up = 0;
  }
}

}  // namespace

void FormAnimation::Form_KeyDown(int keyCode) {
  switch (keyCode) {
    case KeyEscape: Globvars::ExitRequest = 1; break;
    case KeySkipA:
    case KeySkipKeypad1:
      Globvars::ExitRequest = 1;
      Globvars::SkipActivity = 1;
      break;
    case KeySpace: AcceptPress(Globvars::SpaceHit, Globvars::SpaceUp); break;
    case KeyEnter: AcceptPress(Globvars::EnterHit, Globvars::EnterUp); break;
    default: break;
  }
}

void FormAnimation::Form_KeyUp(int keyCode) {
  if (keyCode == KeySpace) Globvars::SpaceUp = 1;
  if (keyCode == KeyEnter) Globvars::EnterUp = 1;
}

bool FormAnimation::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
  auto* widget = qobject_cast<QWidget*>(watched);
  if (widget == nullptr || (widget != this && !isAncestorOf(widget))) return false;
  const auto& key = static_cast<const QKeyEvent&>(*event);
  const int keyCode = KeyCodeOf(key);
  if (event->type() == QEvent::KeyPress) {
    if (IsRepeatAfterRelease(keyCode, key.timestamp())) Form_KeyDownHeld(keyCode);
    Form_KeyDown(keyCode);
  } else if (!key.isAutoRepeat()) {
    // X11 sends a key-up before every repeated key-down of a held key; only the real
    // release counts, or a held switch would count as many presses.
    releaseStamps_[keyCode] = key.timestamp();
    Form_KeyUp(keyCode);
  }
  return true;
}

// On a busy X server the repeated key-up of a held key can arrive without its key-down, and
// then is not marked as a repeat. The key-down that follows carries the very same time stamp,
// which no real release and press can share: such a pair is a held key.
bool FormAnimation::IsRepeatAfterRelease(int keyCode, quint64 timestamp) const {
  const auto release = releaseStamps_.find(keyCode);
  return timestamp != 0 && release != releaseStamps_.end() && release->second == timestamp;
}

void FormAnimation::Form_KeyDownHeld(int keyCode) {
  if (keyCode == KeySpace) Globvars::SpaceUp = 0;
  if (keyCode == KeyEnter) Globvars::EnterUp = 0;
}

void FormAnimation::mousePressEvent(QMouseEvent* event) {
  event->accept();
  Globvars::EnterHit = 1;
}

void FormAnimation::mouseReleaseEvent(QMouseEvent* event) {
  event->accept();
  Globvars::EnterHit = 0;
}

void FormAnimation::ConnectInput(PictureBox* box, const int16_t* clickFlag) {
  connect(box, &PictureBox::MouseDown, this, [] { Globvars::EnterHit = 1; });
  connect(box, &PictureBox::MouseUp, this, [] { Globvars::EnterHit = 0; });
  if (clickFlag == nullptr) return;
  connect(box, &PictureBox::Clicked, this, [clickFlag](int index) {
    if (*clickFlag == 1) Globvars::ClickedIndex = static_cast<int16_t>(index);
  });
}
