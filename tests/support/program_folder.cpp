/*
 * Points the program at a temporary folder, diverts standard error into a pipe and caps file
 * sizes, each for the lifetime of one object. These settings belong to the whole process, so they
 * affect all its code, not just the test holding the object.
 */
#include "support/program_folder.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QFile>
#include <csignal>
#include <cstdio>

#include "platform/files.h"

TestProgramFolder::TestProgramFolder() { platform::SetProgramFolder(dir_.path()); }

TestProgramFolder::~TestProgramFolder() { platform::SetProgramFolder(QString()); }

QString TestProgramFolder::Path(const QString& name) const { return dir_.path() + '/' + name; }

void TestProgramFolder::Write(const QString& name, const QByteArray& content) const {
  QFile::remove(Path(name));  // a copy of a shipped file is replaced whole, never written into
  QFile file(Path(name));
  if (!file.open(QIODevice::WriteOnly) || file.write(content) != content.size()) {
    std::fprintf(stderr, "test fixture: cannot write %s\n", qUtf8Printable(Path(name)));
  }
}

QByteArray TestProgramFolder::Read(const QString& name) const {
  QFile file(Path(name));
  return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

bool TestProgramFolder::Exists(const QString& name) const { return QFile::exists(Path(name)); }

CapturedStderr::CapturedStderr() {
  std::fflush(stderr);
  int fds[2];
  // Non-blocking, so that Text() gets an error from read() once the pipe is empty instead of
  // waiting for more.
  if (pipe2(fds, O_NONBLOCK) != 0) return;
  // Nothing drains the pipe until Text() is called, so its capacity bounds what can be held
  // between calls; 1 << 20 requests 1 MiB.
  fcntl(fds[1], F_SETPIPE_SZ, 1 << 20);
  readFd_ = fds[0];
  savedFd_ = dup(STDERR_FILENO);
  dup2(fds[1], STDERR_FILENO);
  close(fds[1]);
}

CapturedStderr::~CapturedStderr() {
  if (readFd_ < 0) return;
  std::fflush(stderr);
  dup2(savedFd_, STDERR_FILENO);
  close(savedFd_);
  close(readFd_);
}

QString CapturedStderr::Text() {
  std::fflush(stderr);
  char buffer[4096];
  ssize_t got = 0;
  while (readFd_ >= 0 && (got = read(readFd_, buffer, sizeof buffer)) > 0) text_ += QString::fromUtf8(buffer, got);
  return text_;
}

FailingWrites::FailingWrites() {
  // Exceeding the limit raises this signal, which by default kills the process; ignored, the write
  // fails with EFBIG instead.
  std::signal(SIGXFSZ, SIG_IGN);
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  savedLimit_ = limit.rlim_cur;
  // Only the soft limit drops, so the destructor may raise it again without privileges.
  limit.rlim_cur = 8;
  setrlimit(RLIMIT_FSIZE, &limit);
}

FailingWrites::~FailingWrites() {
  rlimit limit{};
  getrlimit(RLIMIT_FSIZE, &limit);
  limit.rlim_cur = savedLimit_;
  setrlimit(RLIMIT_FSIZE, &limit);
}
