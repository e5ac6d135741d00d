#pragma once

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>

// A program folder of a test's own: the program reads and writes its files there.
class TestProgramFolder {
 public:
  TestProgramFolder();
  ~TestProgramFolder();

  QString Path(const QString& name) const;
  void Write(const QString& name, const QByteArray& content) const;
  QByteArray Read(const QString& name) const;
  bool Exists(const QString& name) const;

 private:
  QTemporaryDir dir_;
};

// Captures what the program writes to standard error while it lives (through a pipe, which
// no file size limit applies to).
class CapturedStderr {
 public:
  CapturedStderr();
  ~CapturedStderr();
  QString Text();  // what was written so far

 private:
  int savedFd_ = -1;
  int readFd_ = -1;
  QString text_;
};

// Makes every file written from now on fail past its first bytes (the file size limit), as a
// full disk would, until it goes out of scope. Works for root too, unlike permissions.
class FailingWrites {
 public:
  FailingWrites();
  ~FailingWrites();

 private:
  unsigned long long savedLimit_ = 0;
};
