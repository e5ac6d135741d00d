/*
 * Runs the observer before handling the queue, so events the observer posts can be taken in the
 * same pass. The waiting variant becomes a plain pump when the clock does not run by itself or no
 * time is left.
 */
#include "platform/pump.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cmath>

#include "platform/clock.h"

namespace platform {
namespace {

std::function<void()>& Observer() {
  static std::function<void()> observer;
  return observer;
}

}  // namespace

void PumpEvents() {
  if (Observer()) Observer()();
  QCoreApplication::processEvents();
}

void PumpEventsWaiting(double maxSeconds) {
  if (!ClockRunsByItself() || maxSeconds <= 0) {
    PumpEvents();
    return;
  }
  if (Observer()) Observer()();
  // The timer ends the sleep when no event comes sooner.
  QTimer wake;
  wake.setTimerType(Qt::PreciseTimer);
  wake.setSingleShot(true);
  // 0.005 s gives 5 ms; 0.0002 s rounds to 0 and is raised to 1, the shortest sleep asked for.
  wake.start(std::chrono::milliseconds(std::max(1L, std::lround(maxSeconds * 1000))));
  QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void PaintPending(QWidget* window) {
  if (window != nullptr && window->isVisible()) QCoreApplication::sendPostedEvents(window, QEvent::UpdateRequest);
}

void SetPumpObserver(std::function<void()> observer) { Observer() = std::move(observer); }

void ShowFullScreen(QWidget* window) {
  window->setWindowFlag(Qt::FramelessWindowHint, true);
  window->setGeometry(QGuiApplication::primaryScreen()->geometry());
  window->showFullScreen();
}

}  // namespace platform
