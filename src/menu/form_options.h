#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QWidget>

#include "platform/picture_box.h"
#include "settings/fixed_array.h"

class FormOptions;

// The hidden box that holds the speed number; it hands its keys and its loss of focus to the
// dialog's rules.
class SpeedBox : public QLineEdit {
 public:
  SpeedBox(FormOptions* form, QWidget* parent);

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  FormOptions* form_;
};

// The options dialog: every setting of the current student on one black full-screen page, read
// from the student's settings file when the dialog is shown and written back by its one way
// out, "Back to the Main Menu". The animation speed has its own demonstration: a yellow picture
// that crosses a strip with the speed's busy-wait before every step, and a calibration that
// finds the speed at which 200 steps take a quarter of a second on this machine.
//
// The option-button arrays are indexed by the setting's value (element 0 is not used).
class FormOptions : public QWidget {
  Q_OBJECT

 public:
  FormOptions();

  QFrame* FrameAllOptions = nullptr;

  QGroupBox* FrameInputDevice = nullptr;
  FixedArray<QRadioButton*, 4> OptInputDevice{};
  QSlider* SliderScanTime = nullptr;
  QFrame* FrameScanSound = nullptr;
  FixedArray<QRadioButton*, 4> OptionSoundFx{};
  QFrame* FramePrompt = nullptr;
  FixedArray<QRadioButton*, 2> OptionPrompt{};
  QSlider* SliderPrompt = nullptr;

  QGroupBox* FrameSegments = nullptr;
  FixedArray<QRadioButton*, 16> OptionStartSeg{};
  FixedArray<QCheckBox*, 16> CheckSeg{};
  FixedArray<QLabel*, 16> LabelSeg{};

  QGroupBox* FrameSpeed = nullptr;
  QPushButton* CmdTestSpeed = nullptr;
  QPushButton* CmdStopTest = nullptr;
  QPushButton* CmdSpeedFaster = nullptr;
  QPushButton* CmdSpeedSlower = nullptr;
  QPushButton* CmdCalibrate = nullptr;
  SpeedBox* TextSpeed = nullptr;
  QFrame* FrameTestSpeed = nullptr;
  PictureBox* PicSpeed = nullptr;

  QGroupBox* FrameAnnounce = nullptr;
  FixedArray<QRadioButton*, 2> OptAnnounce{};
  QGroupBox* FrameMusic = nullptr;
  FixedArray<QRadioButton*, 2> OptionMusic{};
  QGroupBox* FrameField = nullptr;
  FixedArray<QRadioButton*, 3> FieldOption{};
  QPushButton* CmdDone = nullptr;

  // Sizes the dialog to the screen; the constructor calls it.
  void Form_Load();
  // Each showing: the saved settings into the controls, the layout, the speed buttons.
  void Form_Activate();

  void ShowStudentOptions();
  void SaveStudentOptions();
  void CmdDone_Click();

  // The speed box's rules: a key is kept only when it is Backspace (8) or a digit, otherwise
  // `keyCode` becomes 0; a box left empty or with more than nine digits keeps the focus.
  void TextSpeed_KeyPress(int& keyCode);
  void TextSpeed_LostFocus();

  // The speed block.
  void CmdTestSpeed_Click();
  void CmdStopTest_Click();
  void CmdSpeedFaster_Click();
  void CmdSpeedSlower_Click();
  void CmdCalibrate_Click();

 signals:
  // Done has saved the settings and unloaded the dialog: the main menu shows itself again.
  void BackToMainMenu();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  friend void UnloadFormOptions();

  static constexpr float SweepStart = 25;  // left edge of the speed picture at the start of a sweep

  enum class SpeedButtons { Idle, Demonstrating, Calibrating };
  enum class SweepEnd { Completed, Stopped, NoSpeed };

  // Counts the dialog's loops on the stack; an unloaded dialog is deleted when the last returns.
  class RunningLoop {
   public:
    explicit RunningLoop(FormOptions& form);
    ~RunningLoop();

   private:
    FormOptions& form_;
  };

  void CreateInputDevice();
  void CreateScanSound();
  void CreatePrompt();
  void CreateSegments();
  void CreateSpeed();
  void CreateSmallGroups();
  void LayOutSegmentRows();
  void Unload();

  void SetSpeedButtons(SpeedButtons state);
  SweepEnd SweepSpeedPicture();
  long long SpeedNumber() const;
  void SetSpeedNumber(long long speed);
  bool RunCalibrationPass(double delay);

  QButtonGroup* inputDeviceGroup_ = nullptr;
  QButtonGroup* soundFxGroup_ = nullptr;
  QButtonGroup* promptGroup_ = nullptr;
  QButtonGroup* startSegGroup_ = nullptr;
  QButtonGroup* announceGroup_ = nullptr;
  QButtonGroup* musicGroup_ = nullptr;
  QButtonGroup* fieldGroup_ = nullptr;
  int runningLoops_ = 0;
  bool unloaded_ = false;
  bool calibrating_ = false;
};

// The one options dialog: loading creates it (sized to the screen, not shown); unloading hides
// it and forgets it, and the object is deleted once none of its loops is running any more.
FormOptions& LoadFormOptions();
FormOptions* LoadedFormOptions();  // null when not loaded
void UnloadFormOptions();
