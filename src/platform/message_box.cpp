/*
 * Routes both kinds of message through Present, which hands the text to an installed presenter and
 * otherwise runs a modal Qt box. Presenter and BeforeEnd each keep one replaceable function in a
 * local static, built on first use and overwritten by its setter; an empty function is skipped.
 */
#include "platform/message_box.h"

#include <QApplication>
#include <QMessageBox>
#include <cstdio>
#include <cstdlib>

namespace platform {
namespace {

std::function<bool(const QString&, bool)>& Presenter() {
  static std::function<bool(const QString&, bool)> presenter;
  return presenter;
}

std::function<void()>& BeforeEnd() {
  static std::function<void()> action;
  return action;
}

bool Present(const QString& text, bool withCancel) {
  if (Presenter()) return Presenter()(text, withCancel);
  QMessageBox box;
  box.setWindowTitle(QApplication::applicationDisplayName());
  box.setTextFormat(Qt::PlainText);
  box.setText(text);
  box.setIcon(withCancel ? QMessageBox::Question : QMessageBox::Information);
  box.setStandardButtons(withCancel ? QMessageBox::Ok | QMessageBox::Cancel : QMessageBox::Ok);
  box.setDefaultButton(QMessageBox::Ok);
  return box.exec() == QMessageBox::Ok;
}

}  // namespace

void ShowMessage(const QString& text) { Present(text, false); }

bool AskOkCancel(const QString& text) { return Present(text, true); }

void EndProgram(int exitCode) {
  if (BeforeEnd()) BeforeEnd()();
  // _Exit runs no destructors or atexit handlers and need not flush stdio, so buffered output
  // could be lost without this.
  std::fflush(nullptr);
  std::_Exit(exitCode);
}

void SetMessagePresenter(std::function<bool(const QString&, bool)> presenter) {
  Presenter() = std::move(presenter);
}

void SetBeforeEndProgram(std::function<void()> action) { BeforeEnd() = std::move(action); }

}  // namespace platform
