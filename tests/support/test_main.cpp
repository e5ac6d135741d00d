#include <gtest/gtest.h>

#include <QApplication>

// Every test binary runs headless by default: Qt's offscreen screen of 1024 x 768 at 96 dpi
// and SDL's dummy audio driver, whether it is started by CTest or by hand.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + PARK_SCREEN_CONFIG);
  }
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName("Fairground Park");
  return RUN_ALL_TESTS();
}
