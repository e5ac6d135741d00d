#pragma once

#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>

#include "platform/picture_box.h"
#include "settings/fixed_array.h"

// The main menu: the startup window, where every session begins and ends. Centred on a black
// screen: the banner, the picture buttons (enter the park, options, quit, user guide, credits),
// the current student and the student roster with its add, remove and view actions.
class FormMain : public QWidget {
  Q_OBJECT

 public:
  FormMain();

  QFrame* FrameMain = nullptr;
  PictureBox* ImageBanner = nullptr;
  PictureBox* ImageEnter = nullptr;
  PictureBox* ImageOptions = nullptr;
  PictureBox* ImageQuit = nullptr;
  PictureBox* ImageUserGuide = nullptr;
  PictureBox* ImageCredits = nullptr;
  QFrame* FrameCurStud = nullptr;
  QLabel* LabCurrentStudent = nullptr;
  QGroupBox* FrameLogonS = nullptr;
  QListWidget* ListLogon = nullptr;
  QGroupBox* FrameAddStudent = nullptr;
  QLineEdit* TextAddLogon = nullptr;
  QPushButton* CmdButAddLogon = nullptr;
  QGroupBox* FrameRemove = nullptr;
  QPushButton* CmdDeleteLogon = nullptr;
  QGroupBox* FrameView = nullptr;
  QPushButton* CmdViewStudentData = nullptr;
  QPushButton* CmdBalloons = nullptr;
  QPushButton* CmdOptions = nullptr;
  QPushButton* cmdQuit = nullptr;
  QFrame* FrameCredits = nullptr;
  QPushButton* CmdCreditsQuit = nullptr;

  // Shows the menu over the whole screen; each showing activates it once.
  void ShowMenu();
  void Form_Activate();

  // The handlers.
  void ImageEnter_Click();
  void ImageOptions_Click();
  void ImageQuit_Click();
  void ImageCredits_Click();
  void CmdCreditsQuit_Click();
  void ImageUserGuide_Click();
  void CmdBalloons_Click();

  // The student roster.
  void RefreshStudentList();
  void ListLogon_Click();
  void CmdButAddLogon_Click();
  void CmdDeleteLogon_Click();
  void CmdViewStudentData_Click();

 protected:
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void CreateMenuFrame();
  void CreateCurrentStudent();
  void CreateRoster(QWidget* frameMain);
  void CreateHiddenButtons();
  void CreateCredits();
  void CentreInWindow(QFrame* frame);
  void SelectInRoster(const QString& name);
  void OpenInViewer(const QString& path);

  bool activationQueued_ = false;
};

// The roster's rule for a new student's name: the empty text when it is valid, otherwise the
// message that says why not.
QString ValidateStudentName(const QString& name);

// The one main menu: loading creates it, unloading hides it and forgets it.
FormMain& LoadFormMain();
FormMain* LoadedFormMain();
void UnloadFormMain();

// Shows the main menu again (loading it when it was unloaded), as the park and the options
// dialog do when they close.
void ShowMainMenu();

// The fifteen lines of the credits panel.
extern const char* const CreditLines[15];
