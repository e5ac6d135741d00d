/*
 * Shows the current student's options as controls and saves the choices on Done. The constructor
 * builds the frames; a showing by the program runs Form_Activate, which loads the settings into
 * the controls and lays out the activity rows. A button group's ids are the stored values
 * themselves, so Select and ReadSelected carry a setting to the screen and back without a table.
 * Done checks the starting activity, saves, unloads the dialog and then emits BackToMainMenu. An
 * unloaded dialog is deleted only when no RunningLoop object still counts on it.
 */
#include "menu/form_options.h"

#include <QCloseEvent>
#include <QShowEvent>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <cmath>

#include "menu/design_layout.h"
#include "platform/message_box.h"
#include "platform/screen_metrics.h"
#include "platform/window_slot.h"
#include "settings/globvars.h"
#include "settings/options.h"
#include "settings/settings_file.h"
#include "stage/park_activities.h"

using design::Colour;
using design::Label;
using design::PlaceInTwips;

namespace {

platform::WindowSlot<FormOptions>& Slot() {
  static platform::WindowSlot<FormOptions> slot;
  return slot;
}

const QColor DarkTeal(0, 64, 64);
const QColor Teal(0, 128, 128);
const QColor Purple(128, 0, 128);
const QColor LightOrange(255, 224, 192);
const QColor DarkRed(128, 0, 0);
const QColor Navy(0, 0, 128);
const QColor InputDeviceColour(224, 236, 255);
const QColor BlockColour(255, 255, 224);

// An option button whose caption wraps over as many lines as its place allows; a press
// anywhere on the button selects it.
class WrappedOption : public QRadioButton {
 public:
  static constexpr int CaptionMargin = 2;  // pixels between the caption and the right edge

  WrappedOption(const QString& caption, QWidget* parent) : QRadioButton(caption, parent) {}

 protected:
  // QRadioButton draws its caption on one line. Here the style draws the button with the text
  // removed from the option, and the caption, still held by text(), is then drawn separately with
  // wrapping.
  void paintEvent(QPaintEvent*) override {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    option.text.clear();
    painter.drawControl(QStyle::CE_RadioButton, option);
    const QRect captionPlace =
        style()->subElementRect(QStyle::SE_RadioButtonContents, &option, this).adjusted(0, 0, -CaptionMargin, 0);
    // TextShowMnemonic turns the "&&" of a caption into a single "&", as a stock button does. The
    // WindowText role takes the text colour that design::Colour sets.
    style()->drawItemText(&painter, captionPlace,
                          Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, palette(),
                          isEnabled(), text(), QPalette::WindowText);
  }
  bool hitButton(const QPoint& position) const override { return rect().contains(position); }
};

// An option button of a group; the group knows it by `value`, the setting it stands for.
QRadioButton* Option(QWidget* parent, QButtonGroup* group, int value, const QString& caption, int left, int top,
                     int width, int height) {
  auto* option = new WrappedOption(caption, parent);
  // The id must differ from those of the group's other buttons and must not be -1, which Qt
  // replaces by an id of its own and which also stands for "nothing selected".
  group->addButton(option, value);
  PlaceInTwips(option, left, top, width, height);
  return option;
}

// A slider for whole seconds from 1 to 10.
QSlider* SecondsSlider(QWidget* parent, int left, int top, int width, int height) {
  auto* slider = new QSlider(Qt::Horizontal, parent);
  // setValue pulls a number outside this range to the nearer end: 0 becomes 1 and 15 becomes 10.
  slider->setRange(1, 10);
  slider->setSingleStep(1);
  slider->setPageStep(1);
  slider->setTickPosition(QSlider::TicksBelow);
  slider->setTickInterval(1);
  PlaceInTwips(slider, left, top, width, height);
  return slider;
}

// A block without a caption inside a frame.
QFrame* Block(QWidget* parent, QColor background, int left, int top, int width, int height) {
  auto* block = new QFrame(parent);
  block->setFrameShape(QFrame::Box);
  Colour(block, background, Qt::black);
  PlaceInTwips(block, left, top, width, height);
  return block;
}

// Selects the button of `value`. A value that no button stands for (a damaged settings file)
// selects none, so that saving keeps the value as it was.
void Select(QButtonGroup* group, int value) {
  if (QAbstractButton* button = group->button(value)) {
    button->setChecked(true);
    return;
  }
  // An exclusive group will not let its checked button be unchecked, so exclusivity is lifted for
  // the moment. A stored field of 7, with buttons for 1 to 3, thus leaves checkedId at -1, and
  // ReadSelected keeps the 7.
  group->setExclusive(false);
  if (QAbstractButton* selected = group->checkedButton()) selected->setChecked(false);
  group->setExclusive(true);
}

// The value of the selected button; with none selected the setting keeps its value.
void ReadSelected(const QButtonGroup* group, int16_t& setting) {
  const int value = group->checkedId();
  if (value != -1) setting = static_cast<int16_t>(value);
}

// A control of a row below another takes the row's top, and the left, colours and height of
// the control above; starting buttons and on/off boxes are square.
void PlaceBelow(const QWidget* above, QWidget* control, int top, int width) {
  // Works on pixels already rounded, so the height is the same from row to row. Place and colours
  // are read from `above`, which must therefore be placed and coloured first.
  control->setGeometry(above->x(), top, width, above->height());
  Colour(control, above->palette().color(QPalette::Window), above->palette().color(QPalette::WindowText));
}

}  // namespace

FormOptions::FormOptions() {
  Colour(this, Qt::black);
  setFont(design::Arial(8.25));
  FrameAllOptions = new QFrame(this);
  Colour(FrameAllOptions, DarkTeal);
  PlaceInTwips(FrameAllOptions, 75, 210, 10320, 8370);
  CreateInputDevice();
  CreateSegments();
  CreateSpeed();
  CreateSmallGroups();
  CmdDone = design::Button(FrameAllOptions, "Back to the Main Menu", 4200, 7620, 2430, 555);
  connect(CmdDone, &QPushButton::clicked, this, &FormOptions::CmdDone_Click);
  Form_Load();
}

void FormOptions::CreateInputDevice() {
  FrameInputDevice = design::Frame(FrameAllOptions, "Input Device", InputDeviceColour, Qt::black, 180, 225, 6555, 5700);
  // The id given to each button, not its index in OptInputDevice, is what reaches
  // Options::AccessMethod. The group belongs to the dialog and the buttons to the frame.
  inputDeviceGroup_ = new QButtonGroup(this);
  // Cause and effect stands on top across the group, the other three below it.
  OptInputDevice[4] = Option(FrameInputDevice, inputDeviceGroup_, Options::CauseAndEffect,
                             "Simple Cause && Effect with one switch. Pressing <enter>, <space> key or the left "
                             "mouse click will initiate animation.",
                             120, 270, 6315, 450);
  OptInputDevice[1] = Option(FrameInputDevice, inputDeviceGroup_, Options::StepScanning,
                             "Step Scanning with 2 switches.  The <Space> key scans, the <Enter> key or the left "
                             "mouse click initiates animation.",
                             120, 765, 3165, 840);
  OptInputDevice[2] =
      Option(FrameInputDevice, inputDeviceGroup_, Options::MouseOrTouch,
             "Touch Windows or Mouse Click. The object that is clicked on is animated.", 120, 1650, 3165, 450);
  OptInputDevice[3] = Option(FrameInputDevice, inputDeviceGroup_, Options::TimedScanning,
                             "Timed Scanning with 1 switch.  The program automatically scans for the number of "
                             "seconds set by the slider bar.  The <Enter>, <Space> key or the left mouse click "
                             "will initiate animation.",
                             120, 2145, 3165, 1035);
  for (int method : {1, 3}) Colour(OptInputDevice[method], DarkRed);
  for (int method : {2, 4}) Colour(OptInputDevice[method], Navy);

  SliderScanTime = SecondsSlider(FrameInputDevice, 240, 3240, 2850, 495);
  // Only the spaces between the figures line them up with the slider's ticks; another font or
  // width needs them spaced again.
  Label(FrameInputDevice, "   1    2    3    4    5    6    7    8    9   10", 180, 3735, 2850, 225);
  CreateScanSound();
  CreatePrompt();
}

void FormOptions::CreateScanSound() {
  FrameScanSound = Block(FrameInputDevice, BlockColour, 3330, 795, 2805, 3165);
  Label(FrameScanSound, "Scanning, Touch Windows or Mouse Sound Effects", 90, 60, 2625, 450);
  // The ids 1 to 4 are the values stored as SoundFxOption, so renumbering the buttons would change
  // what existing settings mean.
  soundFxGroup_ = new QButtonGroup(this);
  OptionSoundFx[1] = Option(FrameScanSound, soundFxGroup_, 1, "No Sound", 90, 570, 2625, 300);
  OptionSoundFx[2] =
      Option(FrameScanSound, soundFxGroup_, 2,
             "Selected object has a different beep sound than the nonselected object.", 90, 930, 2625, 660);
  OptionSoundFx[3] = Option(FrameScanSound, soundFxGroup_, 3, "Same beep sound for selected and nonselected object.",
                            90, 1650, 2625, 480);
  OptionSoundFx[4] = Option(FrameScanSound, soundFxGroup_, 4,
                            "Human voice says \"This One\" for a selected object and \"No, Not This One\" for a "
                            "nonselected object.",
                            90, 2190, 2625, 900);
}

void FormOptions::CreatePrompt() {
  FramePrompt = Block(FrameInputDevice, BlockColour, 285, 3975, 5850, 1530);
  Label(FramePrompt, "Auditory Prompting Option (not applicable to Timed Scanning)", 120, 90, 5610, 255);
  promptGroup_ = new QButtonGroup(this);
  OptionPrompt[1] = Option(FramePrompt, promptGroup_, Options::On, "On ", 120, 390, 720, 300);
  OptionPrompt[2] = Option(FramePrompt, promptGroup_, Options::Off, "Off", 900, 390, 720, 300);
  Label(FramePrompt,
        "If Auditory Prompting is chosen, Move slider to set the number of seconds for the prompt interval", 120, 690,
        2250, 810);
  SliderPrompt = SecondsSlider(FramePrompt, 2445, 555, 3225, 480);
  Label(FramePrompt, "  1     2     3     4     5     6     7     8     9    10", 2445, 1035, 3225, 225);
}

void FormOptions::CreateSegments() {
  FrameSegments = design::Frame(FrameAllOptions, "Activities", Purple, Qt::white, 6825, 225, 3360, 6120);
  Label(FrameSegments, "Starting Activity", 90, 240, 900, 480)->setAlignment(Qt::AlignCenter);
  Label(FrameSegments, "On/Off", 840, 420, 600, 240);
  Label(FrameSegments, "Activity Name", 1515, 420, 1695, 240);
  startSegGroup_ = new QButtonGroup(this);
  // Activities count from 1, and the number serves as array index and as group id alike. The
  // starting buttons share a group, so one at most is chosen; the check boxes are in none and
  // switch independently.
  for (int activity = 1; activity <= Options::ActivityCount; ++activity) {
    OptionStartSeg[activity] = new QRadioButton(FrameSegments);
    startSegGroup_->addButton(OptionStartSeg[activity], activity);
    CheckSeg[activity] = new QCheckBox(FrameSegments);
    LabelSeg[activity] = new QLabel(FrameSegments);
    LabelSeg[activity]->setTextFormat(Qt::PlainText);
  }
  // Row 1 is designed; the activation lays the other rows out below it.
  PlaceInTwips(OptionStartSeg[1], 255, 780, 300, 240);
  PlaceInTwips(CheckSeg[1], 960, 795, 285, 195);
  PlaceInTwips(LabelSeg[1], 1515, 750, 1695, 315);
  for (QWidget* control : std::initializer_list<QWidget*>{OptionStartSeg[1], CheckSeg[1], LabelSeg[1]}) {
    Colour(control, Purple);
  }
}

void FormOptions::CreateSpeed() {
  FrameSpeed = design::Frame(FrameAllOptions, "Animation Speed", LightOrange, Qt::black, 180, 5985, 3690, 2295);
  CmdTestSpeed = design::Button(FrameSpeed, "Show Speed", 120, 270, 1620, 420);
  CmdStopTest = design::Button(FrameSpeed, "Stop Showing Speed", 1830, 270, 1740, 420);
  FrameTestSpeed = new QFrame(FrameSpeed);
  Colour(FrameTestSpeed, Qt::black);
  PlaceInTwips(FrameTestSpeed, 345, 810, 3060, 315);
  PicSpeed = new PictureBox(FrameTestSpeed, 0, QColor(255, 255, 0));
  PicSpeed->SetWidth(design::PixelsX(405));
  PicSpeed->SetHeight(design::PixelsY(210));
  PicSpeed->Move(SweepStart, (FrameTestSpeed->height() - PicSpeed->Height()) / 2);
  PicSpeed->show();
  Label(FrameSpeed, "Faster", 345, 1140, 900, 240);
  Label(FrameSpeed, "Slower", 2505, 1140, 900, 240)->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  CmdSpeedFaster = design::Button(FrameSpeed, "Faster", 345, 1395, 1305, 390);
  CmdSpeedSlower = design::Button(FrameSpeed, "Slower", 2100, 1395, 1305, 390);
  CmdCalibrate = design::Button(FrameSpeed, "Reset Speed", 345, 1845, 3060, 390);
  TextSpeed = new SpeedBox(this, FrameSpeed);
  TextSpeed->hide();
  connect(CmdTestSpeed, &QPushButton::clicked, this, &FormOptions::CmdTestSpeed_Click);
  connect(CmdStopTest, &QPushButton::clicked, this, &FormOptions::CmdStopTest_Click);
  connect(CmdSpeedFaster, &QPushButton::clicked, this, &FormOptions::CmdSpeedFaster_Click);
  connect(CmdSpeedSlower, &QPushButton::clicked, this, &FormOptions::CmdSpeedSlower_Click);
  connect(CmdCalibrate, &QPushButton::clicked, this, &FormOptions::CmdCalibrate_Click);
}

void FormOptions::CreateSmallGroups() {
  FrameAnnounce = design::Frame(FrameAllOptions, "Announcer", Teal, Qt::white, 4770, 6210, 1215, 1125);
  announceGroup_ = new QButtonGroup(this);
  OptAnnounce[1] = Option(FrameAnnounce, announceGroup_, Options::On, "On", 180, 360, 900, 300);
  OptAnnounce[2] = Option(FrameAnnounce, announceGroup_, Options::Off, "Off", 180, 720, 900, 300);

  FrameMusic = design::Frame(FrameAllOptions, "Music", Teal, Qt::white, 6855, 6480, 1590, 1800);
  Label(FrameMusic, "Background Music", 120, 300, 1350, 450);
  musicGroup_ = new QButtonGroup(this);
  OptionMusic[1] = Option(FrameMusic, musicGroup_, Options::On, "On", 240, 840, 1100, 300);
  OptionMusic[2] = Option(FrameMusic, musicGroup_, Options::Off, "Off", 240, 1230, 1100, 300);

  FrameField = design::Frame(FrameAllOptions, "Field", Teal, Qt::white, 8580, 6495, 1590, 1785);
  fieldGroup_ = new QButtonGroup(this);
  for (int field = 1; field <= 3; ++field) {
    FieldOption[field] = Option(FrameField, fieldGroup_, field, QString("Field of %1").arg(field), 240,
                                390 + 420 * (field - 1), 1200, 300);
  }
}

// Gives the dialog its full size before it is first shown, as Form_Activate centres the frame by
// width() and height().
void FormOptions::Form_Load() { setGeometry(0, 0, platform::ScreenWidthPixels(), platform::ScreenHeightPixels()); }

void FormOptions::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // A showing by the program activates the dialog; the window system's own showings (after
  // a minimise) do not.
  if (!event->spontaneous()) Form_Activate();
}

void FormOptions::Form_Activate() {
  ShowStudentOptions();
  FrameAllOptions->move(static_cast<int>(std::nearbyint((width() - FrameAllOptions->width()) / 2.0)),
                        static_cast<int>(std::nearbyint((height() - FrameAllOptions->height()) / 2.0)));
  for (int activity = 1; activity <= Options::ActivityCount; ++activity) {
    LabelSeg[activity]->setText(ParkActivities()[activity].name);
  }
  LayOutSegmentRows();
  SetSpeedButtons(SpeedButtons::Idle);
}

void FormOptions::LayOutSegmentRows() {
  // Starts at 2 because row 1 is the pattern, and goes downwards because each row copies the one
  // above. At 15 twips to the pixel the first label has top 50 and height 21, so row 2 stands at
  // 71 and row 3 at 92.
  for (int row = 2; row <= Options::ActivityCount; ++row) {
    const QLabel* labelAbove = LabelSeg[row - 1];
    const int top = labelAbove->y() + labelAbove->height();
    PlaceBelow(labelAbove, LabelSeg[row], top, labelAbove->width());
    // Passing the height as the width makes the button square: 20 by 16 pixels in row 1 becomes 16
    // by 16 in row 2. Button and box take the label's top, not one of their own.
    PlaceBelow(OptionStartSeg[row - 1], OptionStartSeg[row], top, OptionStartSeg[row - 1]->height());
    PlaceBelow(CheckSeg[row - 1], CheckSeg[row], top, CheckSeg[row - 1]->height());
  }
}

// Copies the options into the controls, the opposite of SaveStudentOptions; a setting added to one
// needs its line in the other. As the file is loaded first, choices that were not saved are
// replaced.
void FormOptions::ShowStudentOptions() {
  // The dialog always starts from what the settings file holds.
  LoadOptions(Globvars::CurrentStudent);
  Select(inputDeviceGroup_, Options::AccessMethod);
  Select(fieldGroup_, Options::FieldChoice);
  SliderScanTime->setValue(Options::ScanTime);  // a value outside 1..10 shows at the nearer end
  SetSpeedNumber(Options::AnimationSpeed);      // within 0..999999999, as the buttons keep it
  Select(musicGroup_, Options::MusicOption);
  Select(soundFxGroup_, Options::SoundFxOption);
  Select(promptGroup_, Options::PromptOption);
  SliderPrompt->setValue(Options::PromptInterval);
  Select(startSegGroup_, Options::StartActivity);
  Select(announceGroup_, Options::AnnounceOption);
  // The boxes start unchecked in every newly loaded dialog.
  for (int activity = 1; activity <= Options::ActivityCount; ++activity) {
    if (Options::ActivityEnabled[activity] == 1) CheckSeg[activity]->setChecked(true);
  }
}

void FormOptions::SaveStudentOptions() {
  ReadSelected(inputDeviceGroup_, Options::AccessMethod);
  // Sliders cannot keep a value they cannot show: a stored 15 appears as 10 and is saved as 10,
  // where a button group leaves an unknown value untouched.
  Options::ScanTime = static_cast<int16_t>(SliderScanTime->value());
  Options::AnimationSpeed = static_cast<int32_t>(SpeedNumber());
  ReadSelected(fieldGroup_, Options::FieldChoice);
  ReadSelected(musicGroup_, Options::MusicOption);
  ReadSelected(soundFxGroup_, Options::SoundFxOption);
  ReadSelected(promptGroup_, Options::PromptOption);
  Options::PromptInterval = static_cast<int16_t>(SliderPrompt->value());
  ReadSelected(announceGroup_, Options::AnnounceOption);
  ReadSelected(startSegGroup_, Options::StartActivity);
  for (int activity = 1; activity <= Options::ActivityCount; ++activity) {
    Options::ActivityEnabled[activity] = CheckSeg[activity]->isChecked() ? 1 : 0;
  }
  SaveOptions(Globvars::CurrentStudent);
}

void FormOptions::CmdDone_Click() {
  // The park starts with the starting activity, so one must be chosen and it must be on.
  const int start = startSegGroup_->checkedId();
  // The test for -1 has to come first, as it keeps -1 from being used as an index of CheckSeg.
  // With activity 3 chosen but its box off, the message appears, nothing is saved and the dialog
  // stays open; no choice at all gives the same message.
  if (start == -1 || !CheckSeg[start]->isChecked()) {
    platform::ShowMessage("Error:  The activity corresponding to the starting activity is unchecked");
    return;
  }
  Globvars::ClickedIndex = 0;
  // A running demonstration or calibration ends at its next test.
  Globvars::SpeedTestStop = 1;
  Globvars::CalibrationStop = 1;
  PicSpeed->SetLeft(0);
  SaveStudentOptions();
  ShowStudentOptions();
  // Unloading comes before the signal: the slot has let go of this dialog by the time the menu is
  // shown, whose activation then loads a new one. The deletion is only scheduled, so the object
  // still exists for the emit.
  Unload();
  emit BackToMainMenu();
}

// An ignored close event leaves the window open. Unload takes the dialog away with hide(), which
// sends no close event and so is not held up here.
void FormOptions::closeEvent(QCloseEvent* event) {
  // The window manager's close button does nothing: Done is the way out, and it saves.
  event->ignore();
}

void FormOptions::Unload() {
  // A dialog that the slot no longer holds must not make it forget its successor.
  if (Slot().Loaded() == this) Slot().Forget();
  hide();
  unloaded_ = true;
  // With a RunningLoop still alive, code that uses this dialog may be on the stack, so the
  // deletion is left to the destructor of the last one.
  if (runningLoops_ == 0) deleteLater();
}

// Stands for code that must not lose the dialog under it. A count, rather than a flag, allows
// several at once: with two alive at Unload, the first to end brings the count to 1 and the second
// to 0, which schedules the deletion.
FormOptions::RunningLoop::RunningLoop(FormOptions& form) : form_(form) { ++form_.runningLoops_; }

FormOptions::RunningLoop::~RunningLoop() {
  // The count goes down first, whether or not the dialog is unloaded. deleteLater waits for the
  // event loop, so the function holding this object can still finish.
  if (--form_.runningLoops_ == 0 && form_.unloaded_) form_.deleteLater();
}

FormOptions& LoadFormOptions() { return Slot().Load(); }

FormOptions* LoadedFormOptions() { return Slot().Loaded(); }

// Takes the dialog away without saving and without BackToMainMenu; with none loaded it does
// nothing.
void UnloadFormOptions() {
  if (FormOptions* form = Slot().Loaded()) form->Unload();
}
