#include <QApplication>
#include <cstdio>

#include "settings/options.h"
#include "settings/settings_file.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName("Fairground Park");
  LoadOptions("default");
  std::printf("Fairground Park: the settings of the student \"default\" were read (access method %d, "
              "%d objects per activity).\nThe main menu and the park are not built yet.\n",
              Options::AccessMethod, Options::FieldChoice);
  return 0;
}
