#include <QApplication>

#include "menu/form_main.h"
#include "platform/files.h"
#include "stage/form_animation.h"

// The program starts at the main menu and ends when the user quits there.
int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName("Fairground Park");
  EndOnTerminationRequest();
  platform::RemoveStaleNewFiles(platform::ProgramFolder());
  ShowMainMenu();
  return QApplication::exec();
}
