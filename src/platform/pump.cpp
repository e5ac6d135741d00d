#include "platform/pump.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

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
