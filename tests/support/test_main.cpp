#include <gtest/gtest.h>

#include <QApplication>
#include <cstdio>

#include "platform/message_box.h"
#include "sound/audio_device.h"

// Every test binary runs headless by default: Qt's offscreen screen of 1024 x 768 at 96 dpi
// and SDL's dummy audio driver, whether it is started by CTest or by hand. No message box
// waits for a person: its text goes to standard error as MESSAGE[text] and it is answered OK.
int main(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + PARK_SCREEN_CONFIG);
  }
  if (qEnvironmentVariableIsEmpty("SDL_AUDIODRIVER")) qputenv("SDL_AUDIODRIVER", "dummy");
  testing::InitGoogleTest(&argc, argv);
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  QApplication application(argc, argv);
  QApplication::setApplicationDisplayName("Fairground Park");
  platform::SetMessagePresenter([](const QString& text, bool) {
    std::fprintf(stderr, "MESSAGE[%s]\n", qUtf8Printable(text));
    return true;
  });
  const int result = RUN_ALL_TESTS();
  Sound::CloseAudioDevice();  // no audio thread runs on while the process ends
  return result;
}
