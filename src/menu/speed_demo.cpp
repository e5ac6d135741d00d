// The animation-speed block of the options dialog: the demonstration, Faster and Slower, the
// calibration, and the hidden box that holds the speed number.

#include <QKeyEvent>
#include <algorithm>

#include "menu/form_options.h"
#include "platform/clock.h"
#include "platform/message_box.h"
#include "platform/pump.h"
#include "settings/globvars.h"
#include "sound/killtime.h"

namespace {

constexpr long long FastestSpeed = 0;
constexpr long long SlowestSpeed = 999999999;
constexpr int CalibrationSteps = 200;
constexpr double CalibrationSeconds = 0.25;
constexpr int Backspace = 8;

// Faster and Slower step by a tenth of the speed's decade: the first power of ten from 10 up
// that the speed stays below, or for Faster also equals, gives the step. So from 100 Faster
// takes 10 (to 90) and Slower takes 100 (to 200).
long long DecadeStep(long long speed, bool boundIncluded) {
  for (long long bound = 10; bound <= 10000000000LL; bound *= 10) {
    if (speed < bound || (boundIncluded && speed == bound)) return bound / 10;
  }
  return 0;
}

}  // namespace

SpeedBox::SpeedBox(FormOptions* form, QWidget* parent) : QLineEdit(parent), form_(form) {}

void SpeedBox::keyPressEvent(QKeyEvent* event) {
  int keyCode = event->key() == Qt::Key_Backspace ? Backspace : 0;
  if (keyCode == 0 && !event->text().isEmpty()) keyCode = event->text().at(0).unicode();
  form_->TextSpeed_KeyPress(keyCode);
  if (keyCode == 0) {
    event->accept();
  } else {
    QLineEdit::keyPressEvent(event);
  }
}

void SpeedBox::focusOutEvent(QFocusEvent* event) {
  QLineEdit::focusOutEvent(event);
  form_->TextSpeed_LostFocus();
}

void FormOptions::TextSpeed_KeyPress(int& keyCode) {
  PicSpeed->SetLeft(SweepStart);
  if (TextSpeed->text().isEmpty()) Globvars::SpeedTestStop = 1;
  const bool digit = keyCode >= '0' && keyCode <= '9';
  if (keyCode != Backspace && !digit) keyCode = 0;
}

void FormOptions::TextSpeed_LostFocus() {
  const qsizetype digits = TextSpeed->text().size();
  if (digits > 0 && digits <= 9) return;
  platform::ShowMessage("The Animation Speed must be a number between 0 and 999999999");
  TextSpeed->setFocus();
}

long long FormOptions::SpeedNumber() const {
  return std::clamp(TextSpeed->text().toLongLong(), FastestSpeed, SlowestSpeed);
}

void FormOptions::SetSpeedNumber(long long speed) {
  TextSpeed->setText(QString::number(std::clamp(speed, FastestSpeed, SlowestSpeed)));
}

void FormOptions::SetSpeedButtons(SpeedButtons state) {
  const bool demonstrating = state == SpeedButtons::Demonstrating;
  const bool calibrating = state == SpeedButtons::Calibrating;
  CmdTestSpeed->setEnabled(state == SpeedButtons::Idle);
  CmdStopTest->setEnabled(demonstrating);
  CmdSpeedFaster->setEnabled(demonstrating);
  CmdSpeedSlower->setEnabled(demonstrating);
  // Reset Speed stays enabled while it calculates, so that its caption reads clearly.
  CmdCalibrate->setEnabled(state != SpeedButtons::Idle);
  CmdCalibrate->setText(calibrating ? "Calculating...  Please Wait" : "Reset Speed");
  CmdDone->setEnabled(!calibrating);
}

void FormOptions::CmdTestSpeed_Click() {
  const RunningLoop loop(*this);
  SetSpeedButtons(SpeedButtons::Demonstrating);
  Globvars::SpeedTestStop = 0;
  Globvars::SpeedTestRunning = 1;
  Globvars::CalibrationStop = 1;
  SweepEnd end = SweepEnd::Completed;
  while (end == SweepEnd::Completed && Globvars::SpeedTestStop == 0) end = SweepSpeedPicture();
  // Without a speed the picture stays where it stopped.
  if (end != SweepEnd::NoSpeed) PicSpeed->SetLeft(SweepStart);
  Globvars::SpeedTestRunning = 0;
}

FormOptions::SweepEnd FormOptions::SweepSpeedPicture() {
  PicSpeed->SetLeft(SweepStart);
  while (PicSpeed->Left() + PicSpeed->Width() < FrameTestSpeed->width()) {
    if (Globvars::SpeedTestStop == 1) return SweepEnd::Stopped;
    if (TextSpeed->text().isEmpty()) return SweepEnd::NoSpeed;
    // Read at every step: Faster and Slower take effect at once.
    const double passes = static_cast<double>(SpeedNumber());
    KillTimeRef(passes);
    PicSpeed->SetLeft(PicSpeed->Left() + 1);
    platform::PumpEvents();
  }
  return SweepEnd::Completed;
}

void FormOptions::CmdStopTest_Click() {
  Globvars::SpeedTestStop = 1;
  Globvars::CalibrationStop = 1;
  SetSpeedButtons(SpeedButtons::Idle);
}

void FormOptions::CmdSpeedFaster_Click() {
  const long long speed = SpeedNumber();
  const long long faster = speed - DecadeStep(speed, true);
  if (faster < FastestSpeed) {
    SetSpeedNumber(FastestSpeed);
    platform::ShowMessage("Can't go any faster");
  } else {
    SetSpeedNumber(faster);
  }
  if (Globvars::SpeedTestRunning == 0) CmdTestSpeed_Click();
}

void FormOptions::CmdSpeedSlower_Click() {
  const long long speed = SpeedNumber();
  SetSpeedNumber(speed + DecadeStep(speed, false));  // held at the slowest speed
  if (Globvars::SpeedTestRunning == 0) CmdTestSpeed_Click();
}

bool FormOptions::RunCalibrationPass(double delay) {
  SetSpeedNumber(static_cast<long long>(delay));
  PicSpeed->SetLeft(SweepStart);
  platform::PumpEvents();
  // The steps cost what an animation step of the park costs: a move and the busy-wait, with
  // no pump in between.
  const float start = platform::SecondsSinceMidnight();
  for (int step = 0; step < CalibrationSteps; ++step) {
    PicSpeed->SetLeft(PicSpeed->Left() + 1);
    KillTimeRef(delay);
  }
  platform::PumpEvents();
  return platform::ElapsedSince(start) >= CalibrationSeconds;
}

void FormOptions::CmdCalibrate_Click() {
  // A second calibration inside the first would start again from 0 and overwrite the number
  // the first finds.
  if (calibrating_) return;
  const RunningLoop loop(*this);
  calibrating_ = true;
  SetSpeedButtons(SpeedButtons::Calibrating);
  int16_t step = 100;
  Globvars::CalibrationStop = 0;
  double delay = 0;
  while (Globvars::CalibrationStop == 0) {
    if (RunCalibrationPass(delay)) {
      Globvars::CalibrationStop = 1;  // the speed number keeps the delay of this pass
    } else {
      if (delay >= 2000) step = 1000;
      if (delay >= 100000) step = 10000;
      delay += step;
      SetSpeedNumber(static_cast<long long>(delay));
      platform::PumpEvents();
    }
  }
  PicSpeed->SetLeft(SweepStart);
  calibrating_ = false;
  // The buttons are set before a demonstration starts here, as that one runs until stopped.
  SetSpeedButtons(SpeedButtons::Demonstrating);
  if (Globvars::SpeedTestRunning == 0) CmdTestSpeed_Click();
}
